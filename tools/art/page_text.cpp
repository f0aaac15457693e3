/*
 * Turns an exercise source in UTF-8 into a title and blank-joined paragraphs, each with a
 * per-character intruder mask. It also gives the typesetter its per-character decisions: which
 * letters a kind hides and which blanks must not break. The kind table converts page-list names to
 * Kind values and back. Errors are PageErrors that name the file and the line.
 */
#include "tools/art/page_text.h"

#include <sstream>

#include "framework/text/cp1250.h"

namespace pages {

namespace {

struct KindEntry {
  Kind kind;
  const char* name;
};
// Names are matched in table order; a Kind missing from the table makes KindName return "?".
const KindEntry kKinds[] = {
    {Kind::kBlank, "blank"},
    {Kind::kMissingLetters, "missing-letters"},
    {Kind::kHiddenBeginnings, "hidden-beginnings"},
    {Kind::kHiddenBoth, "hidden-beginnings-and-ends"},
    {Kind::kNoSpaces, "no-spaces"},
    {Kind::kThreeBlocks, "three-blocks"},
    {Kind::kTwoBlocks, "two-blocks"},
    {Kind::kUpperHalves, "upper-halves"},
    {Kind::kIntruders, "intruders"},
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw PageError(file + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

Kind KindNamed(const std::string& name) {
  for (const auto& k : kKinds)
    if (name == k.name) return k.kind;
  throw PageError("unknown page kind \"" + name + "\"");
}

const char* KindName(Kind kind) {
  for (const auto& k : kKinds)
    if (kind == k.kind) return k.name;
  return "?";
}

// Counts line feeds as it goes, so that a byte sequence DecodeUtf8 rejects (length zero) is
// reported with its own line.
std::u32string FromUtf8(const std::string& s, const std::string& file) {
  std::u32string out;
  int line = 1;
  for (size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    const int length = texts::DecodeUtf8(s, i, cp);
    if (length == 0) Fail(file, line, "not UTF-8 text");
    i += length;
    if (cp == '\n') ++line;
    out += cp;
  }
  return out;
}

// Picks one to four bytes by the code point's range; for example ą, 0x105, gives 0xC4 0x85.
std::string ToUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string ToUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) out += ToUtf8(c);
  return out;
}

bool IsLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // Latin-1 letters (not the multiplication and division signs) and Latin Extended-A/B.
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return false;
}

Text ParseText(const std::string& utf8, const std::string& file) {
  const std::u32string all = FromUtf8(utf8, file);
  std::vector<std::u32string> lines;
  {
    std::u32string cur;
    for (char32_t c : all) {
      // In these errors the line number is the count of finished lines plus one.
      if (c == '\r')
        Fail(file, static_cast<int>(lines.size()) + 1, "carriage return: lines end with a line feed");
      if (c == '\t') Fail(file, static_cast<int>(lines.size()) + 1, "a tab: use blanks");
      if (c == '\n') {
        lines.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    // A final line without a line feed still counts, and a trailing line feed adds no empty line.
    if (!cur.empty()) lines.push_back(cur);
  }
  auto trim = [](std::u32string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return s.substr(b);
  };
  Text text;
  // The first two lines are checked before any paragraph: a title, then an empty line.
  if (lines.empty() || trim(lines[0]).empty()) Fail(file, 1, "the first line is the title");
  if (lines.size() < 2 || !trim(lines[1]).empty()) Fail(file, 2, "an empty line follows the title");
  text.title = trim(lines[0]);
  if (text.title.find(U'{') != std::u32string::npos) Fail(file, 1, "the title holds no marked word");
  std::u32string para;
  std::vector<bool> marks;
  bool inside = false;
  // Closes the current paragraph. It keeps marks exactly as long as para by dropping a trailing
  // blank together with its mark. It fails while a marked word is open, so a mark may span the
  // lines of one paragraph but not an empty line.
  auto finish = [&](int line) {
    if (inside) Fail(file, line, "a \"{\" without its \"}\"");
    while (!para.empty() && para.back() == ' ') para.pop_back(), marks.pop_back();
    if (!para.empty()) {
      text.paragraphs.push_back(para);
      text.intruders.push_back(marks);
    }
    para.clear();
    marks.clear();
  };
  for (size_t n = 2; n < lines.size(); ++n) {
    const int line = static_cast<int>(n) + 1;
    const std::u32string l = trim(lines[n]);
    if (l.empty()) {
      finish(line);
      continue;
    }
    // The lines of one paragraph are joined by a single unmarked blank.
    if (!para.empty()) para += U' ', marks.push_back(false);
    for (char32_t c : l) {
      // The braces themselves are dropped and only the characters between them are marked, so
      // "{kot}" adds three marked letters.
      if (c == U'{') {
        if (inside) Fail(file, line, "a \"{\" inside a marked word");
        inside = true;
      } else if (c == U'}') {
        if (!inside) Fail(file, line, "a \"}\" without its \"{\"");
        inside = false;
      } else if (c == U' ' && !para.empty() && para.back() == U' ') {
        continue;  // one blank between words
      } else {
        para += c;
        marks.push_back(inside);
      }
    }
  }
  // The end of the file closes the last paragraph; an unclosed brace is reported at the last
  // line's number.
  finish(static_cast<int>(lines.size()));
  if (text.paragraphs.empty()) Fail(file, 3, "the text has no paragraph");
  return text;
}

std::vector<int> HiddenPositions(Kind kind, int n) {
  std::vector<int> hidden;
  switch (kind) {
    case Kind::kMissingLetters: {
      // About a quarter of a word's letters go, spread evenly over its
      // inside: the first and the last letter always stay, and no two
      // missing letters touch, so that the word keeps its outline.
      if (n < 4) break;
      const int k = n <= 5 ? 1 : n <= 8 ? 2 : n <= 11 ? 3 : 4;
      const int inside = n - 2;
      // With n = 7, k = 2 and inside = 5, positions 1 + 5/4 = 2 and 1 + 15/4 = 4 go, and letters
      // 0, 1, 3, 5 and 6 show.
      for (int j = 0; j < k; ++j) hidden.push_back(1 + (2 * j + 1) * inside / (2 * k));
      break;
    }
    case Kind::kHiddenBeginnings: {
      // A third of the letters from the front (one of four or five, two of
      // six to eight, ...): what shows is always the longer part.
      if (n < 4) break;
      // Nine letters hide positions 0 to 2; four or five letters hide only position 0.
      for (int i = 0; i < n / 3; ++i) hidden.push_back(i);
      break;
    }
    case Kind::kHiddenBoth: {
      // A quarter from each end; the middle half of the word shows.
      if (n < 5) break;
      // With eight letters, k = 2 hides positions 0, 1, 6 and 7; five letters hide only the first
      // and the last.
      const int k = n / 4;
      for (int i = 0; i < k; ++i) hidden.push_back(i);
      for (int i = n - k; i < n; ++i) hidden.push_back(i);
      break;
    }
    // Every other kind hides nothing.
    default:
      break;
  }
  return hidden;
}

// Marks each run of letters at its hidden positions offset by the run's start, so each word is
// judged by its own length.
std::vector<bool> HiddenLetters(Kind kind, const std::u32string& p) {
  std::vector<bool> hidden(p.size(), false);
  for (size_t i = 0; i < p.size();) {
    if (!IsLetter(p[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < p.size() && IsLetter(p[end])) ++end;
    for (int pos : HiddenPositions(kind, static_cast<int>(end - i))) hidden[i + pos] = true;
    i = end;
  }
  return hidden;
}

// A blank is bound when the character before it is one of these letters standing alone, at the
// paragraph's start or after a non-letter. In "raz i dwa" the blank after i is bound; in "ma dom"
// the blank after a is not.
std::vector<bool> BoundBlanks(const std::u32string& p) {
  static const std::u32string kOneLetterWords = U"aiouwzAIOUWZ";
  std::vector<bool> bound(p.size(), false);
  for (size_t i = 1; i < p.size(); ++i) {
    if (p[i] != U' ' || kOneLetterWords.find(p[i - 1]) == std::u32string::npos) continue;
    bound[i] = i == 1 || !IsLetter(p[i - 2]);
  }
  return bound;
}

}  // namespace pages
