#!/usr/bin/env bash
# The spelling of every text a user reads: the UTF-8 texts under content/
# (*.txt, the help pages), the named screen texts (*.strings) and the texts
# that picture sources draw (*.art), checked with hunspell's Polish
# dictionary and the project's list of accepted words
# (content/accepted-words.txt: names, terms, one word a line). Every unknown
# word is reported as file:line: word.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"
accepted=content/accepted-words.txt

# One line per text line: file, line number, text.
texts=$(mktemp)
trap 'rm -f "$texts"' EXIT
while IFS= read -r -d '' file; do
  case "$file" in
    *.txt | *.htm | *.html)
      # Markup of a help page is no text: tags, entities and its stylesheet go.
      awk -v f="$file" '
        /<style[ >]/ { style = 1 }
        style { if ($0 ~ /<\/style>/) style = 0; next }
        { gsub(/<[^>]*>/, " "); gsub(/&[a-z]+;/, " "); print f "\t" FNR "\t" $0 }' "$file" ;;
    *.strings | *.art)
      # The quoted literals of each line, outside comments.
      awk -v f="$file" '
        /^[ \t]*#/ { next }
        {
          line = $0; out = ""
          gsub(/\\\\/, "", line); gsub(/\\"/, "", line); gsub(/\\n/, " ", line)
          while (match(line, /"[^"]*"/)) {
            out = out " " substr(line, RSTART + 1, RLENGTH - 2)
            line = substr(line, RSTART + RLENGTH)
          }
          if (out != "") print f "\t" FNR "\t" out
        }' "$file" ;;
  esac
done < <(find content -type f \( -name '*.txt' -o -name '*.htm' -o -name '*.html' -o -name '*.strings' -o -name '*.art' \) \
           ! -name 'accepted-words.txt' -print0 | sort -z) >"$texts"

# hunspell's pipe mode answers each input line with one line per word and
# an empty line; "&" and "#" lines name the unknown words.
# A word hyphenated where a screen breaks its line ("widze- nia") is
# checked whole.
faults=$(cut -f3 "$texts" | sed -E 's/([[:alpha:]])- +([[:lower:]])/\1\2/g' | sed 's/^/^/' |
  hunspell -a -i UTF-8 -d pl_PL -p "$accepted" |
  awk -F'\t' -v list="$texts" '
    BEGIN { while ((getline l < list) > 0) { split(l, p, "\t"); where[++n] = p[1] ":" p[2] } ; i = 1 }
    NR == 1 { next }
    /^$/ { i++; next }
    /^[&#] / { split($0, w, " "); print where[i] ": " w[2] }')

if [ -n "$faults" ]; then
  echo "Unknown words (correct them, or add a name or term to $accepted):"
  echo "$faults"
  exit 1
fi
echo "spelling: $(wc -l <"$texts") lines checked"
