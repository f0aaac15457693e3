/*
 * Checks the course's texts against their manifests and layout rules, converts them from UTF-8 to
 * code page 1250 and prints them, together with the screen texts, as C++ tables. LoadCoachTexts
 * reads the chapter titles, then the theory pages that theory.manifest lists, then each reading
 * test that tests.manifest lists. Every file passes through ReadTextFile and ToCp1250Text, and
 * every finding goes into the one Report the caller passes in. CoachHeader and CoachSource print
 * the loaded CoachTexts, with the reading-test tables only when all kTestCount tests loaded.
 * ProgramHeader and ProgramSource print only the screen texts, for any other program.
 */
#include "tools/texts/texts.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "framework/text/cp1250.h"
#include "tools/texts/screen_texts.h"

namespace texts {

namespace fs = std::filesystem;

namespace {

// Gives at least four hex digits: 0xE9 gives "U+00E9" and 0x1F600 gives "U+1F600".
std::string CodePointName(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "1858 characters, 4 short of 1862" / "1870 characters, 8 over 1862".
std::string LengthOff(int length, int wanted, const char* unit = "characters") {
  // Callers use it only when length and wanted differ.
  std::string s = std::to_string(length) + " " + unit + ", ";
  return length < wanted ? s + std::to_string(wanted - length) + " short of " + std::to_string(wanted)
                         : s + std::to_string(length - wanted) + " over " + std::to_string(wanted);
}

// Used only past the limit: 130 bytes against a limit of 127 gives "130 bytes, 3 over the limit of
// 127".
std::string OverLimit(int length, int limit) {
  return std::to_string(length) + " bytes, " + std::to_string(length - limit) + " over the limit of " +
         std::to_string(limit);
}

// Keeps the piece after the last line feed, so "a\nb" gives {"a", "b"}, "a\n" gives {"a", ""} and
// "" gives one empty line; the views point into `text`, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

// Writes one byte for each accepted code point, so the output is never longer than the input, as
// the reserve assumes. Line feeds pass through and advance the fault line, which starts at
// first_line. A decode length of zero is taken as invalid UTF-8: one byte is skipped and decoding
// resumes at the next.
std::string ToCp1250Text(std::string_view utf8, const std::string& source, Report& report,
                         bool allow_ampersand, int first_line) {
  std::string out;
  out.reserve(utf8.size());
  std::set<std::string> reported;  // one fault of each kind per text
  // An unmapped character's kind is its code point name, so the same missing character twice gives
  // one fault at its first line, while two different ones give two.
  const auto fault = [&](int line, const std::string& kind, const std::string& what) {
    if (reported.insert(kind).second) report.Fault(source, line, what);
  };
  int line = first_line;
  for (size_t at = 0; at < utf8.size();) {
    char32_t c;
    const int length = DecodeUtf8(utf8, at, c);
    if (length == 0) {
      fault(line, "utf8", "invalid UTF-8 (save the file as UTF-8)");
      ++at;
      continue;
    }
    at += length;
    // The checks run in this order, so carriage returns, tabs and other control characters are
    // reported as such and never reach ToCp1250; none of the faulted code points is written.
    if (c == '\n') {
      out += '\n';
      ++line;
    } else if (c == '\r') {
      fault(line, "cr", "carriage return (only line feeds end lines)");
    } else if (c == '\t') {
      fault(line, "tab", "tab (indent with blanks)");
    } else if (c < 0x20 || c == 0x7F) {
      fault(line, "control", "control character " + CodePointName(c));
    } else if (c == '&' && !allow_ampersand) {
      fault(line, "amp", "ampersand (it would be drawn as an underline of the next character)");
    } else if (c == 0xFEFF) {
      fault(line, "bom", "byte order mark (save the file as UTF-8 without one)");
    } else if (const auto byte = ToCp1250(c)) {
      out += static_cast<char>(*byte);
    } else {
      fault(line, CodePointName(c),
            CodePointName(c) + " \"" + std::string(utf8.substr(at - length, length)) +
                "\" is not in code page 1250");
    }
  }
  return out;
}

// Each LF becomes CR LF and a final CR LF is added when missing, so "a\nb" gives "a\r\nb\r\n"; an
// empty text stays empty.
std::string ToWindowsTextFile(std::string_view utf8, const std::string& source, Report& report) {
  const std::string text = ToCp1250Text(utf8, source, report, /*allow_ampersand=*/true);
  std::string out;
  out.reserve(text.size() + text.size() / 32 + 2);
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  return out;
}

// False only when the file cannot be opened; conversion faults still return true with the
// converted text, so callers go on checking. One final line feed is removed: "x\n" reads as "x",
// while "x\n\n" keeps an empty last line.
bool ReadTextFile(const fs::path& path, const std::string& shown, Report& report, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report.Fault(shown, "cannot be read");
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  std::string utf8 = content.str();
  if (!utf8.empty() && utf8.back() == '\n') utf8.pop_back();
  text = ToCp1250Text(utf8, shown, report);
  return true;
}

// A word is a run of bytes between blanks and line feeds that holds at least one letter or digit,
// counted once: "Ala ma -- 2 koty." gives 4, as "--" adds nothing.
int CountWords(std::string_view text) {
  int words = 0;
  bool in_token = false, counted = false;
  for (const char ch : text) {
    if (ch == ' ' || ch == '\n') {
      in_token = false;
      continue;
    }
    if (!in_token) in_token = true, counted = false;
    if (!counted && IsCp1250LetterOrDigit(static_cast<unsigned char>(ch))) ++words, counted = true;
  }
  return words;
}

// Quotes, backslashes and bytes outside printable ASCII are escaped, so the literal's bytes are
// the code page 1250 text whatever the source encoding. A hex escape swallows the hex digits that
// follow it, so the literal is split before one: bytes 0xE9 and 'a' give "\xE9" "a". After each \n
// except at the very end, the literal reopens on a new line after `indent`.
std::string CppLiteral(std::string_view bytes, std::string_view indent) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  bool after_escape = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (after_escape && std::isxdigit(b)) out += "\" \"";
    after_escape = false;
    if (b == '\n') {
      out += "\\n";
      if (i + 1 < bytes.size()) out += "\"\n" + std::string(indent) + "\"";
    } else if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b < 0x20 || b >= 0x7F) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
      after_escape = true;
    } else {
      out += static_cast<char>(b);
    }
  }
  return out + "\"";
}

namespace {

void LoadChapterTitles(const std::string& dir, Report& report, CoachTexts& texts) {
  const std::string shown = dir + "/texts/chapter-titles.txt";
  std::string all;
  if (!ReadTextFile(shown, shown, report, all)) return;
  const auto lines = SplitLines(all);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string title(lines[i]);
    const std::string number = std::to_string(line) + ". ";
    if (title.size() > kChapterTitleSize - 1) {
      report.Fault(shown, line, OverLimit(static_cast<int>(title.size()), kChapterTitleSize - 1));
    }
    if (title.compare(0, number.size(), number) != 0 || title.size() == number.size()) {
      report.Fault(shown, line, "a title begins with its chapter number and \"" + number + "\"");
    }
    texts.chapter_titles.push_back(title);
  }
  // An empty file gives one empty line, hence both a title fault and a count fault.
  if (lines.size() != kChapterCount) {
    report.Fault(shown, Plural(static_cast<int>(lines.size()), "title", "titles") + ", " +
                            std::to_string(kChapterCount) + " wanted (one a line)");
  }
}

// Reads a manifest: every line but empty and comment ("#") lines must match
// `format` (a fault shows `expected` otherwise) and is handed to `entry`
// with its number. False when the file cannot be read.
bool ReadManifestLines(const std::string& shown, const std::regex& format, const std::string& expected,
                       Report& report, const std::function<void(int, const std::smatch&)>& entry) {
  // `shown` is both the path opened and the name in faults. A line of blanks alone is neither
  // empty nor a comment, and regex_match needs the whole line, so trailing blanks also fault.
  std::string text;
  if (!ReadTextFile(shown, shown, report, text)) return false;
  const auto lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string s(lines[i]);
    if (s.empty() || s[0] == '#') continue;
    std::smatch m;
    if (std::regex_match(s, m, format))
      entry(line, m);
    else
      report.Fault(shown, line, "expected \"" + expected + "\"");
  }
  return true;
}

// "1731,1501,1347" as numbers.
std::vector<int> NumberList(const std::string& s) {
  // The manifest regexes admit only digit runs joined by single commas.
  std::vector<int> numbers;
  std::stringstream in(s);
  for (std::string n; std::getline(in, n, ',');) numbers.push_back(std::stoi(n));
  return numbers;
}

// The texts of one manifest line fit their table: at most `slots` of them
// ("part", "page"), each 1 .. size - 1 bytes.
void CheckSlots(const std::vector<int>& lengths, const std::string& what, int slots, int size,
                const std::string& shown, int line, Report& report) {
  // Both checks run, so one line can give a count fault and several length faults; a length of 0,
  // or of `size` or more, faults because a slot also holds the terminating zero.
  if (static_cast<int>(lengths.size()) > slots) {
    report.Fault(shown, line,
                 Plural(static_cast<int>(lengths.size()), what.c_str(), (what + "s").c_str()) + ", at most " +
                     std::to_string(slots));
  }
  for (const int n : lengths) {
    if (n < 1 || n > size - 1)
      report.Fault(shown, line,
                   what + " length " + std::to_string(n) + " outside 1.." + std::to_string(size - 1));
  }
}

// The entry of number `found` is the `next` one of the manifest.
void CheckOrder(const std::string& kind, const std::string& found, int next, const std::string& shown,
                int line, Report& report) {
  // Callers pass positions from 0 for tests and from 1 for chapters. An entry out of order is
  // still kept at its position, so one missing line makes every later one fault too.
  if (std::stoi(found) != next)
    report.Fault(shown, line, kind + found + " where " + kind + std::to_string(next) + " is next");
}

// `answers` holds 1 = A, 2 = B and 3 = C per question; a question without a letter keeps 0.
struct ManifestEntry {
  int line = 0;
  int words = 0;
  std::vector<int> parts;
  std::array<int, kQuestionCount> answers{};
};

// One line per test: "test<k> words=<n> parts=<a>,<b>,... answers=<6 of A, B, C>".
std::vector<ManifestEntry> ReadManifest(const std::string& shown, Report& report) {
  // The regex admits only A, B and C; letters past kQuestionCount are reported by the count check
  // and not stored.
  static const std::regex kLine(R"(test(\d+) words=(\d+) parts=(\d+(?:,\d+)*) answers=([ABC]+))");
  std::vector<ManifestEntry> tests;
  const bool read = ReadManifestLines(
      shown, kLine, "test<k> words=<n> parts=<length>,... answers=<A, B or C for each question>", report,
      [&](int line, const std::smatch& m) {
        ManifestEntry e;
        e.line = line;
        e.words = std::stoi(m[2]);
        e.parts = NumberList(m[3]);
        const std::string answers = m[4];
        CheckOrder("test", m[1], static_cast<int>(tests.size()), shown, line, report);
        CheckSlots(e.parts, "part", kTestPartSlots, kTestPartSize, shown, line, report);
        if (answers.size() != kQuestionCount) {
          report.Fault(shown, line,
                       Plural(static_cast<int>(answers.size()), "answer", "answers") + ", " +
                           std::to_string(kQuestionCount) + " wanted");
        }
        for (size_t q = 0; q < answers.size() && q < kQuestionCount; ++q) e.answers[q] = answers[q] - 'A' + 1;
        tests.push_back(e);
      });
  // Skipped for an unreadable manifest, which has its own fault.
  if (read && tests.size() != kTestCount) {
    report.Fault(shown, Plural(static_cast<int>(tests.size()), "test", "tests") + ", " +
                            std::to_string(kTestCount) + " wanted");
  }
  return tests;
}

// The five lines of a question: "<q>. question", "", "A: ...", "B: ...", "C: ...".
void CheckQuestion(const std::string& text, int test, int question, const std::string& shown,
                   Report& report) {
  if (text.size() > kQuestionMaxBytes)
    report.Fault(shown, OverLimit(static_cast<int>(text.size()), kQuestionMaxBytes));
  const auto lines = SplitLines(text);
  if (lines.size() != 5) {
    report.Fault(shown, Plural(static_cast<int>(lines.size()), "line", "lines") +
                            ", 5 wanted: question, empty line, answers A, B and C");
    return;
  }
  const auto begins = [&](int line, const std::string& prefix) {
    const std::string_view s = lines[line - 1];
    const bool ok = s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix;
    if (!ok) report.Fault(shown, line, "a line beginning with \"" + prefix + "\" and its text wanted");
  };
  begins(1, std::to_string(question) + ". ");
  if (!lines[1].empty()) report.Fault(shown, 2, "an empty line wanted between question and answers");
  begins(3, "A: ");
  begins(4, "B: ");
  begins(5, "C: ");
}

// The lengths of a question's options A, B and C in code page 1250
// characters (one byte each), "A: " not counted; nothing for a question
// that is not five lines (a fault reported by CheckQuestion).
std::optional<std::array<int, 3>> OptionLengths(const std::string& question) {
  const auto lines = SplitLines(question);
  if (lines.size() != 5) return std::nullopt;
  std::array<int, 3> lengths{};
  for (int i = 0; i < 3; ++i) lengths[i] = static_cast<int>(lines[2 + i].size()) - 3;
  return lengths;
}

// The right option (1 = A) is longer than each of the other two.
bool RightIsSingleLongest(const std::string& question, int answer) {
  // Strictly longer: with lengths {20, 36, 35} and answer 2 it is true, and {20, 35, 35} is false
  // as a tie. An answer of 0 from a missing letter is false.
  const auto lengths = OptionLengths(question);
  if (!lengths || answer < 1 || answer > 3) return false;
  for (int i = 0; i < 3; ++i)
    if (i != answer - 1 && (*lengths)[i] >= (*lengths)[answer - 1]) return false;
  return true;
}

// A reading test with its number and the manifest line that lists it.
struct LoadedTest {
  int number = 0;
  int line = 0;
  ReadingTest test;
};

// Faults when the right option is the single longest in more questions than
// kLongestRightPerTest of one test, or than a third of all the questions.
void CheckLongestRight(const std::vector<LoadedTest>& tests, const std::string& manifest, Report& report) {
  // The total limit is a third of the loaded questions, rounded down: with 6 questions in each of
  // 10 tests, at most 20. Only loaded tests count, so in if-complete mode the limit covers the
  // finished ones.
  int longest = 0, questions = 0;
  for (const auto& t : tests) {
    std::string which;
    int count = 0;
    for (int q = 0; q < kQuestionCount; ++q) {
      if (!RightIsSingleLongest(t.test.questions[q], t.test.answers[q])) continue;
      which += (count++ ? ", " : "") + std::to_string(q + 1);
    }
    if (count > kLongestRightPerTest) {
      report.Fault(manifest, t.line,
                   "test" + std::to_string(t.number) + ": the right answer is the longest option in " +
                       std::to_string(count) + " of " + std::to_string(kQuestionCount) + " questions (" +
                       which + "), at most " + std::to_string(kLongestRightPerTest));
    }
    longest += count;
    questions += kQuestionCount;
  }
  if (longest > questions / 3) {
    report.Fault(manifest, "the right answer is the longest option in " + std::to_string(longest) + " of " +
                               std::to_string(questions) + " questions, at most " +
                               std::to_string(questions / 3) + " (a third)");
  }
}

// Returns the test, or nothing when its files are not all there yet.
std::optional<ReadingTest> LoadTest(const std::string& dir, int k, const ManifestEntry& entry,
                                    const std::string& manifest, TestsMode mode, Report& report) {
  // Parts count from 0 and questions from 1: a test with two parts wants part0.txt, part1.txt,
  // question1.txt and onward.
  const std::string test_dir = dir + "/tests/test" + std::to_string(k);
  std::vector<std::string> wanted;
  for (size_t n = 0; n < entry.parts.size(); ++n) wanted.push_back("part" + std::to_string(n) + ".txt");
  for (int q = 1; q <= kQuestionCount; ++q) wanted.push_back("question" + std::to_string(q) + ".txt");

  // A part or question the manifest does not list would be dropped silently.
  static const std::regex kTextFile(R"((part|question)\d+\.txt)");
  std::error_code error;
  // Only files named like a part or a question are compared; the error_code form turns a missing
  // folder into an empty listing, left to the check below.
  for (const auto& file : fs::directory_iterator(test_dir, error)) {
    const std::string name = file.path().filename().string();
    if (std::regex_match(name, kTextFile) && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) {
      report.Fault(test_dir + "/" + name, "not a text of the test (" + manifest + ":" +
                                              std::to_string(entry.line) + " lists " +
                                              Plural(static_cast<int>(entry.parts.size()), "part", "parts") +
                                              ", questions are 1.." + std::to_string(kQuestionCount) + ")");
    }
  }
  std::vector<std::string> missing;
  for (const auto& name : wanted) {
    if (!fs::exists(test_dir + "/" + name)) missing.push_back(name);
  }
  // Required mode faults; if-complete mode notes a test that has some of its files and passes over
  // one with none. Either way no file of the test is read.
  if (!missing.empty()) {
    std::string list;
    for (const auto& name : missing) list += (list.empty() ? "" : ", ") + name;
    if (mode == TestsMode::kRequired) {
      report.Fault(test_dir, "missing " + list);
    } else if (missing.size() < wanted.size()) {
      report.Note(test_dir + ": unfinished, missing " + list);
    }
    return std::nullopt;
  }

  ReadingTest test;
  test.answers = entry.answers;
  for (size_t n = 0; n < entry.parts.size(); ++n) {
    const std::string shown = test_dir + "/part" + std::to_string(n) + ".txt";
    std::string part;
    ReadTextFile(shown, shown, report, part);
    const int length = static_cast<int>(part.size());
    // Exact byte length, which in code page 1250 is the character count.
    if (length != entry.parts[n]) report.Fault(shown, LengthOff(length, entry.parts[n]));
    // Part 0's words are counted from its first line feed on, so a part 0 without one adds no
    // words.
    if (n == 0 && part.find('\n') == std::string::npos) {
      report.Fault(shown, 1, "the first line names the source and the text follows on the next lines");
    }
    // The source line above the article is not part of the reading.
    test.words += CountWords(n == 0 ? std::string_view(part).substr(std::min(part.find('\n'), part.size()))
                                    : std::string_view(part));
    test.parts.push_back(std::move(part));
  }
  // Reported at the manifest line that holds words=.
  if (test.words != entry.words) {
    report.Fault(manifest, entry.line,
                 "test" + std::to_string(k) + " has " + LengthOff(test.words, entry.words, "words") +
                     " (the source line not counted)");
  }
  for (int q = 1; q <= kQuestionCount; ++q) {
    const std::string shown = test_dir + "/question" + std::to_string(q) + ".txt";
    ReadTextFile(shown, shown, report, test.questions[q - 1]);
    CheckQuestion(test.questions[q - 1], k, q, shown, report);
  }
  return test;
}

// The theory: theory.manifest gives each chapter's page lengths, one line
// per chapter: "chapter<n> pages=<length>,<length>,...".
struct ChapterEntry {
  int line = 0;
  std::vector<int> pages;
};

// Chapters are numbered from 1 and must come in order; as in ReadManifest, the count is checked
// only when the file was read.
std::vector<ChapterEntry> ReadTheoryManifest(const std::string& shown, Report& report) {
  static const std::regex kLine(R"(chapter(\d+) pages=(\d+(?:,\d+)*))");
  std::vector<ChapterEntry> chapters;
  const bool read = ReadManifestLines(
      shown, kLine, "chapter<n> pages=<length>,...", report, [&](int line, const std::smatch& m) {
        ChapterEntry e;
        e.line = line;
        e.pages = NumberList(m[2]);
        CheckOrder("chapter", m[1], static_cast<int>(chapters.size()) + 1, shown, line, report);
        CheckSlots(e.pages, "page", kTheoryPageSlots, kTheoryPageSize, shown, line, report);
        chapters.push_back(e);
      });
  if (read && chapters.size() != kChapterCount) {
    report.Fault(shown, Plural(static_cast<int>(chapters.size()), "chapter", "chapters") + ", " +
                            std::to_string(kChapterCount) + " wanted");
  }
  return chapters;
}

// Pads to two digits: 7 gives "chapter07" and 12 gives "chapter12".
std::string ChapterDir(int chapter) {
  return (chapter < 10 ? "chapter0" : "chapter") + std::to_string(chapter);
}

// Trims spaces only; ToCp1250Text has already dropped tabs with a fault.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The layout rules of a page (code page 1250): at most four empty lines
// before the text, list items "    •  text", and the closing line
// "KONIEC ROZDZIAŁU" as the last line of a chapter's last page and nowhere
// else.
void CheckTheoryPage(const std::string& page, bool last, const std::string& shown, Report& report) {
  // The page is already in code page 1250, so these are the byte forms of the closing line and the
  // list prefix named above.
  static const std::string kEnd = "KONIEC ROZDZIA\xA3U";
  static const std::string kItem = "    \x95  ";
  const auto lines = SplitLines(page);
  size_t empty = 0;
  while (empty < lines.size() && TrimBlanks(lines[empty]).empty()) ++empty;
  // Blank-only lines count as empty, and the fault names the first line past the allowed number.
  if (empty > kTheoryLeadingEmptyLines) {
    report.Fault(shown, kTheoryLeadingEmptyLines + 1,
                 std::to_string(empty) + " empty lines before the text, at most " +
                     std::to_string(kTheoryLeadingEmptyLines));
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string_view s = lines[i];
    const std::string_view text = TrimBlanks(s);
    // A bullet line must start with exactly kItem and go on with a non-blank byte, so three blanks
    // of indent, one blank after the bullet or a bare bullet fault.
    if (!text.empty() && text[0] == '\x95' &&
        (s.substr(0, kItem.size()) != kItem || s.size() == kItem.size() || s[kItem.size()] == ' ')) {
      report.Fault(shown, line, "a list item is four blanks, \"\xE2\x80\xA2\", two blanks and its text");
    }
    const bool is_last_line = i + 1 == lines.size();
    // The comparison is trimmed, so an indented closing line is still found wherever it may not
    // stand.
    if (text == kEnd && !(last && is_last_line)) {
      report.Fault(shown, line,
                   last ? "\"KONIEC ROZDZIA\xC5\x81U\" comes only as the page's last line"
                        : "\"KONIEC ROZDZIA\xC5\x81U\" ends only the last page of a chapter");
    }
    // Compared untrimmed, so an indented closing line faults; ReadTextFile removed one final line
    // feed, so a second one leaves an empty last line that faults.
    if (last && is_last_line && s != kEnd) {
      report.Fault(shown, line,
                   "the last page of a chapter ends with the line \"KONIEC ROZDZIA\xC5\x81U\" (not "
                   "indented, no line feed after it)");
    }
  }
}

// First reports folders and page files the manifest does not list, then reads every listed page in
// order. A folder counts only when it equals ChapterDir of a listed number, so "chapter1" or a
// number past the manifest's count faults.
void LoadTheory(const std::string& dir, Report& report, CoachTexts& texts) {
  const std::string theory = dir + "/theory";
  const std::string manifest = theory + "/theory.manifest";
  const auto chapters = ReadTheoryManifest(manifest, report);

  // A page or chapter the manifest does not list would be dropped silently.
  static const std::regex kChapterDir(R"(chapter\d+)"), kPageFile(R"(page\d+\.txt)");
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(theory, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || !std::regex_match(name, kChapterDir)) continue;
    int chapter = 0;
    for (int c = 1; c <= static_cast<int>(chapters.size()); ++c)
      if (ChapterDir(c) == name) chapter = c;
    if (chapter == 0) {
      report.Fault(theory + "/" + name, "not a chapter of the theory (" + manifest + " lists " +
                                            Plural(static_cast<int>(chapters.size()), "chapter", "chapters") +
                                            ", folders chapter01..)");
      continue;
    }
    const auto& entry_pages = chapters[chapter - 1].pages;
    for (const auto& file : fs::directory_iterator(entry.path(), error)) {
      const std::string page = file.path().filename().string();
      if (!std::regex_match(page, kPageFile)) continue;
      bool listed = false;
      // Pages count from 1 without padding: with three listed, page1.txt to page3.txt pass, and
      // page0.txt or page01.txt fault.
      for (size_t p = 1; p <= entry_pages.size(); ++p) listed |= page == "page" + std::to_string(p) + ".txt";
      if (!listed) {
        report.Fault(theory + "/" + name + "/" + page,
                     "not a page of the chapter (" + manifest + ":" +
                         std::to_string(chapters[chapter - 1].line) + " lists " +
                         Plural(static_cast<int>(entry_pages.size()), "page", "pages") + ")");
      }
    }
  }

  // Chapters past kChapterCount are left out, already covered by the manifest's count fault; an
  // unreadable page is skipped after its fault.
  for (size_t c = 0; c < chapters.size() && c < kChapterCount; ++c) {
    std::vector<std::string> pages;
    const auto& wanted = chapters[c].pages;
    for (size_t p = 0; p < wanted.size(); ++p) {
      const std::string shown =
          theory + "/" + ChapterDir(static_cast<int>(c) + 1) + "/page" + std::to_string(p + 1) + ".txt";
      std::string page;
      if (!ReadTextFile(shown, shown, report, page)) continue;
      const int length = static_cast<int>(page.size());
      if (length != wanted[p]) report.Fault(shown, LengthOff(length, wanted[p], "bytes"));
      // Only the last listed page must end with the closing line.
      CheckTheoryPage(page, p + 1 == wanted.size(), shown, report);
      pages.push_back(std::move(page));
    }
    texts.theory_pages.push_back(std::move(pages));
  }
}

}  // namespace

// Tests are numbered by manifest position from 0. The tables get them only when all kTestCount
// loaded; otherwise `tests` stays empty, so the header defines LUMETRA_HAVE_TEST_TEXTS as 0, and
// in if-complete mode a note gives how many were complete.
CoachTexts LoadCoachTexts(const std::string& dir, TestsMode mode, Report& report) {
  CoachTexts texts;
  LoadChapterTitles(dir, report, texts);
  LoadTheory(dir, report, texts);

  const std::string manifest = dir + "/tests/tests.manifest";
  const auto entries = ReadManifest(manifest, report);
  std::vector<LoadedTest> loaded;
  for (size_t k = 0; k < entries.size() && k < kTestCount; ++k) {
    if (auto test = LoadTest(dir, static_cast<int>(k), entries[k], manifest, mode, report)) {
      loaded.push_back({static_cast<int>(k), entries[k].line, std::move(*test)});
    }
  }
  CheckLongestRight(loaded, manifest, report);
  std::vector<ReadingTest> tests;
  for (auto& t : loaded) tests.push_back(std::move(t.test));
  if (tests.size() == kTestCount) {
    texts.tests = std::move(tests);
  } else if (mode == TestsMode::kIfComplete) {
    report.Note(dir + "/tests: " + std::to_string(tests.size()) + " of " + std::to_string(kTestCount) +
                " reading tests complete; their tables are left out until all are");
  }
  return texts;
}

// Prints the tool's own size constants, so the program compiles against the bounds the texts were
// checked with; the test declarations appear exactly when CoachSource prints their definitions.
std::string CoachHeader(const CoachTexts& texts, const std::vector<StringDef>& strings) {
  std::ostringstream h;
  h << "// Generated by lumetra-texts from the course texts in content/coach; edit those.\n"
       "#pragma once\n\n"
       "#include <cstdint>\n\n"
       "namespace content {\n\n"
       "inline constexpr int kChapterCount = "
    << kChapterCount << ";\ninline constexpr int kChapterTitleSize = " << kChapterTitleSize
    << ";\n"
       "// Main menu: chapter titles, index = chapter number - 1.\n"
       "extern const char ChapterTitles[kChapterCount][kChapterTitleSize];\n\n"
       "inline constexpr int kTheoryPageSlots = "
    << kTheoryPageSlots << ";\ninline constexpr int kTheoryPageSize = " << kTheoryPageSize
    << ";\n"
       "// Theory pages [chapter - 1][page - 1], zero-terminated; the slots after a\n"
       "// chapter's last page are empty.\n"
       "extern const char TheoryPageTexts[kChapterCount][kTheoryPageSlots][kTheoryPageSize];\n"
       "// Number of pages of each chapter [chapter - 1].\n"
       "extern const std::int32_t TheoryPageCounts[kChapterCount];\n\n"
       "// 1 when the reading tests are complete and their tables below exist.\n"
       "#define LUMETRA_HAVE_TEST_TEXTS "
    << (texts.tests.empty() ? 0 : 1) << "\n";
  if (!texts.tests.empty()) {
    h << "inline constexpr int kTestCount = " << kTestCount << ";\n"
      << "inline constexpr int kTestPartSlots = " << kTestPartSlots << ";\n"
      << "inline constexpr int kTestPartSize = " << kTestPartSize << ";\n"
      << "inline constexpr int kQuestionCount = " << kQuestionCount << ";\n"
      << "inline constexpr int kQuestionSize = " << kQuestionSize << ";\n\n"
      << "// Reading tests: the parts of each text; slots after the last part are empty.\n"
         "extern const char TestPartTexts[kTestCount][kTestPartSlots][kTestPartSize];\n"
         "// Words of each test, for the reading speed.\n"
         "extern const std::int32_t TestWordCounts[kTestCount];\n"
         "// Index of each test's last part (number of parts - 1).\n"
         "extern const std::int32_t TestLastParts[kTestCount];\n"
         "// Quiz questions [test][question - 1], five lines each.\n"
         "extern const char Questions[kTestCount][kQuestionCount][kQuestionSize];\n"
         "// Answer key [test][question - 1]: 1 = A, 2 = B, 3 = C.\n"
         "extern const std::int32_t CorrectAnswers[kTestCount][kQuestionCount];\n";
  }
  h << StringsHeader(strings) << "\n}  // namespace content\n";
  return h.str();
}

std::string CoachSource(const CoachTexts& texts, const std::vector<StringDef>& strings) {
  std::ostringstream s;
  s << "// Generated by lumetra-texts from the course texts in content/coach; edit those.\n"
       "#include \"coach_texts.h\"\n\n"
       "namespace content {\n\n"
       "const char ChapterTitles[kChapterCount][kChapterTitleSize] = {\n";
  // Fewer initializers than an array's bound leave the rest zero, so the slots after a chapter's
  // last page or a test's last part are empty strings.
  for (const auto& title : texts.chapter_titles) s << "    " << CppLiteral(title) << ",\n";
  s << "};\n\nconst char TheoryPageTexts[kChapterCount][kTheoryPageSlots][kTheoryPageSize] = {\n";
  for (const auto& chapter : texts.theory_pages) {
    s << "    {\n";
    for (const auto& page : chapter) s << "        " << CppLiteral(page, "        ") << ",\n";
    s << "    },\n";
  }
  s << "};\n\nconst std::int32_t TheoryPageCounts[kChapterCount] = {";
  for (const auto& chapter : texts.theory_pages) s << chapter.size() << ", ";
  s << "};\n";
  if (!texts.tests.empty()) {
    s << "\nconst char TestPartTexts[kTestCount][kTestPartSlots][kTestPartSize] = {\n";
    for (const auto& test : texts.tests) {
      s << "    {\n";
      for (const auto& part : test.parts) s << "        " << CppLiteral(part, "        ") << ",\n";
      s << "    },\n";
    }
    s << "};\n\nconst std::int32_t TestWordCounts[kTestCount] = {";
    for (const auto& test : texts.tests) s << test.words << ", ";
    s << "};\n\nconst std::int32_t TestLastParts[kTestCount] = {";
    // The manifest regex requires at least one part, so this is never below 0.
    for (const auto& test : texts.tests) s << test.parts.size() - 1 << ", ";
    s << "};\n\nconst char Questions[kTestCount][kQuestionCount][kQuestionSize] = {\n";
    for (const auto& test : texts.tests) {
      s << "    {\n";
      for (const auto& q : test.questions) s << "        " << CppLiteral(q, "        ") << ",\n";
      s << "    },\n";
    }
    s << "};\n\nconst std::int32_t CorrectAnswers[kTestCount][kQuestionCount] = {\n";
    for (const auto& test : texts.tests) {
      s << "    {";
      for (const int a : test.answers) s << a << ", ";
      s << "},\n";
    }
    s << "};\n";
  }
  s << StringsSource(strings) << "\n}  // namespace content\n";
  return s.str();
}

std::string ProgramHeader(const std::string& program, const std::vector<StringDef>& strings) {
  return "// Generated by lumetra-texts from the texts in content/" + program +
         "; edit those.\n#pragma once\n\nnamespace content {\n" + StringsHeader(strings) +
         "\n}  // namespace content\n";
}

// The include matches the <program>_texts.h file name that main writes.
std::string ProgramSource(const std::string& program, const std::vector<StringDef>& strings) {
  return "// Generated by lumetra-texts from the texts in content/" + program + "; edit those.\n#include \"" +
         program + "_texts.h\"\n\nnamespace content {\n" + StringsSource(strings) +
         "\n}  // namespace content\n";
}

}  // namespace texts
