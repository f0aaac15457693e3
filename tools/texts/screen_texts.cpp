/*
 * Parses .strings files into named code page 1250 texts and prints them as C++ declarations and
 * definitions. A Lexer turns one file's UTF-8 into tokens and gathers '#' comment lines.
 * ParseStrings reads definitions from those tokens, converts each text with ToCp1250Text and
 * reports faults to the shared Report, resuming at the next line's name so that one file can show
 * many faults. LoadStrings parses every file of a folder and drops names defined twice.
 * StringsHeader and StringsSource print the kept definitions in the same order.
 */
#include "tools/texts/screen_texts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace texts {

namespace fs = std::filesystem;

namespace {

struct Token {
  enum Kind { kName, kNumber, kLiteral, kPunct, kEnd } kind = kEnd;
  std::string text;  // a name, a literal's UTF-8 content (escapes resolved), or the punctuation
  int line = 0;
};

// Holds `s` and `shown` by reference, so both must outlive the lexer; lines count from 1 and each
// token carries the line it starts on.
class Lexer {
 public:
  Lexer(const std::string& s, const std::string& shown, Report& report)
      : s_(s), shown_(shown), report_(report) {}

  // The comment lines met since the last call.
  std::string TakeComment() { return std::exchange(comment_, {}); }

  // Skips blanks and '#' comments, then reads one token; any other byte, a non-ASCII byte outside
  // quotes included, becomes a one-byte punctuation token.
  Token Next() {
    for (;;) {
      while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) {
        if (s_[at_] == '\n') {
          ++line_;
          // Still true only when nothing but blanks stood since the previous line feed: "#
          // a\n\nName" drops "a", while "# a\nName" keeps it for Name.
          if (blank_line_) comment_.clear();  // a blank line parts a comment from what follows
          blank_line_ = true;
        }
        ++at_;
      }
      if (at_ < s_.size() && s_[at_] == '#') {
        const size_t end = std::min(s_.find('\n', at_), s_.size());
        std::string text = s_.substr(at_ + 1, end - at_ - 1);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        comment_ += text + "\n";
        at_ = end;
        blank_line_ = false;
        continue;
      }
      break;
    }
    blank_line_ = false;
    Token t;
    t.line = line_;
    if (at_ >= s_.size()) return t;
    const char c = s_[at_];
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      const size_t start = at_;
      while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '_')) ++at_;
      t.kind = Token::kName;
      t.text = s_.substr(start, at_ - start);
      return t;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      const size_t start = at_;
      while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) ++at_;
      t.kind = Token::kNumber;
      t.text = s_.substr(start, at_ - start);
      return t;
    }
    if (c == '"') return Literal(t);
    t.kind = Token::kPunct;
    t.text = std::string(1, c);
    ++at_;
    return t;
  }

 private:
  // A '#' inside quotes is text, since comments are only seen between tokens. An unknown escape is
  // reported and dropped and reading goes on, so a literal holding a backslash and t yields no
  // byte for that escape.
  Token Literal(Token& t) {
    t.kind = Token::kLiteral;
    ++at_;
    for (;;) {
      if (at_ >= s_.size() || s_[at_] == '\n') {
        report_.Fault(shown_, t.line, "a literal ends at its closing quote on the same line");
        return t;
      }
      const char c = s_[at_++];
      if (c == '"') return t;
      if (c != '\\') {
        t.text += c;
        continue;
      }
      const char e = at_ < s_.size() ? s_[at_++] : '\0';
      if (e == 'n')
        t.text += '\n';
      else if (e == '"' || e == '\\')
        t.text += e;
      else
        report_.Fault(shown_, t.line, std::string("unknown escape \\") + e + " (only \\n, \\\" and \\\\)");
    }
  }

  const std::string& s_;
  const std::string& shown_;
  Report& report_;
  size_t at_ = 0;
  int line_ = 1;
  bool blank_line_ = false;
  std::string comment_;
};

// One or more adjacent literals, joined; false when there is none.
bool JoinLiterals(Lexer& lex, Token& t, std::string& utf8, int& line) {
  // Leaves `t` on the first token after the literals; inside an array, a missing comma thus joins
  // two texts into one.
  if (t.kind != Token::kLiteral) return false;
  line = t.line;
  utf8.clear();
  while (t.kind == Token::kLiteral) {
    utf8 += t.text;
    t = lex.Next();
  }
  return true;
}

}  // namespace

// A round reads an optional `ampersand`, a name, an optional [count], '=' and literals or a braced
// list; a syntax fault drops the definition, while a count fault keeps it.
std::vector<StringDef> ParseStrings(const std::string& utf8, const std::string& shown, Report& report) {
  std::vector<StringDef> defs;
  Lexer lex(utf8, shown, report);
  Token t = lex.Next();
  const auto fault = [&](const std::string& what) {
    report.Fault(shown, t.line, what);
    // Skip to the next line's first name to go on checking.
    const int line = t.line;
    while (t.kind != Token::kEnd && !(t.kind == Token::kName && t.line > line)) t = lex.Next();
  };
  while (t.kind != Token::kEnd) {
    StringDef def;
    // Taken once the first token is read, so it holds the '#' lines met since the previous
    // definition, minus those parted off by a blank line.
    def.comment = lex.TakeComment();
    def.file = shown;
    def.line = t.line;
    bool ampersand = false;
    // `ampersand` is a keyword only in first place: `ampersand = "x"` faults for lacking a name.
    if (t.kind == Token::kName && t.text == "ampersand") {
      ampersand = true;
      t = lex.Next();
    }
    if (t.kind != Token::kName) {
      fault("a definition begins with its name");
      continue;
    }
    def.name = t.text;
    t = lex.Next();
    // -1 stands for Name[], so any non-zero count passes.
    int wanted = -1;
    if (t.kind == Token::kPunct && t.text == "[") {
      def.is_array = true;
      t = lex.Next();
      std::string digits;
      if (t.kind == Token::kNumber) {
        digits = t.text;
        t = lex.Next();
      }
      if (!(t.kind == Token::kPunct && t.text == "]")) {
        fault("an array's count is a number: Name[16] or Name[]");
        continue;
      }
      if (!digits.empty()) wanted = std::stoi(digits);
      t = lex.Next();
    }
    if (!(t.kind == Token::kPunct && t.text == "=")) {
      fault("\"=\" expected after " + def.name);
      continue;
    }
    t = lex.Next();
    const auto convert = [&](const std::string& text, int line) {
      def.values.push_back(ToCp1250Text(text, shown, report, ampersand, line));
    };
    std::string text;
    int line = 0;
    if (!def.is_array) {
      if (!JoinLiterals(lex, t, text, line)) {
        fault("a text in double quotes expected for " + def.name);
        continue;
      }
      convert(text, line);
    } else {
      if (!(t.kind == Token::kPunct && t.text == "{")) {
        fault("\"{\" expected: an array's texts are listed in braces");
        continue;
      }
      t = lex.Next();
      bool broken = false;
      // Commas are optional and a trailing one is allowed: { "a", "b", } gives two texts, and {
      // "a", , "b" } faults at the second comma.
      while (!(t.kind == Token::kPunct && t.text == "}")) {
        if (!JoinLiterals(lex, t, text, line)) {
          fault("a text in double quotes or \"}\" expected in " + def.name);
          broken = true;
          break;
        }
        convert(text, line);
        if (t.kind == Token::kPunct && t.text == ",") t = lex.Next();
      }
      if (broken) continue;
      t = lex.Next();
      const int count = static_cast<int>(def.values.size());
      if (count == 0) {
        report.Fault(shown, def.line, def.name + " has no texts");
      } else if (wanted >= 0 && count != wanted) {
        report.Fault(
            shown, def.line,
            def.name + " has " + std::to_string(count) + " texts, " + std::to_string(wanted) + " wanted");
      }
    }
    defs.push_back(std::move(def));
  }
  return defs;
}

// The error_code overload turns a missing folder into an empty listing; sorting fixes the order of
// the generated declarations.
std::vector<StringDef> LoadStrings(const std::string& dir, Report& report) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.path().extension() == ".strings") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<StringDef> all;
  std::map<std::string, std::string> where;
  for (const auto& path : files) {
    const std::string shown = dir + "/" + path.filename().string();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    for (auto& def : ParseStrings(content.str(), shown, report)) {
      const std::string here = shown + ":" + std::to_string(def.line);
      // The first definition wins; a later one is reported with the first place, which `where`
      // already holds, and is left out.
      if (!where.emplace(def.name, here).second) {
        report.Fault(here, def.name + " is defined already at " + where[def.name]);
        continue;
      }
      all.push_back(std::move(def));
    }
  }
  return all;
}

namespace {

std::string Commented(const std::string& comment) {
  std::string out;
  std::istringstream lines(comment);
  for (std::string line; std::getline(lines, line);) out += line.empty() ? "//\n" : "// " + line + "\n";
  return out;
}

}  // namespace

// A text's bound is its byte count plus one for the terminating zero, so "Start" gives [6];
// values[0] exists because ParseStrings converts a plain text before keeping it.
std::string StringsHeader(const std::vector<StringDef>& strings) {
  std::ostringstream h;
  for (const auto& def : strings) {
    h << "\n" << Commented(def.comment);
    if (def.is_array) {
      h << "inline constexpr int " << def.name << "Count = " << def.values.size() << ";\n"
        << "extern const char* const " << def.name << "[" << def.name << "Count];\n";
    } else {
      h << "extern const char " << def.name << "[" << def.values[0].size() + 1 << "];\n";
    }
  }
  return h.str();
}

// Repeats StringsHeader's bounds so that each definition matches its extern declaration.
std::string StringsSource(const std::vector<StringDef>& strings) {
  std::ostringstream s;
  for (const auto& def : strings) {
    if (def.is_array) {
      s << "\nconst char* const " << def.name << "[" << def.name << "Count] = {\n";
      for (const auto& v : def.values) s << "    " << CppLiteral(v, "    ") << ",\n";
      s << "};\n";
    } else {
      s << "\nconst char " << def.name << "[" << def.values[0].size() + 1 << "] =\n    "
        << CppLiteral(def.values[0], "    ") << ";\n";
    }
  }
  return s.str();
}

}  // namespace texts
