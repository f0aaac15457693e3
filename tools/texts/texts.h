// The course texts: UTF-8 files that an author edits under content/<program>/,
// turned into code page 1250 constant tables compiled into the program.
// Everything a table fixes (counts, exact lengths, slot limits, layout of a
// question, the word count of a reading test) is checked here, at build
// time, and every fault is reported as "file:line: what".
//
// File rule: a text is the file's content less one final line feed.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// The faults found so far; the tool fails when there is any.
class Report {
 public:
  void Fault(const std::string& where, const std::string& what) { faults_.push_back(where + ": " + what); }
  void Fault(const std::string& file, int line, const std::string& what) {
    Fault(file + ":" + std::to_string(line), what);
  }
  void Note(const std::string& what) { notes_.push_back(what); }
  bool ok() const { return faults_.empty(); }
  const std::vector<std::string>& faults() const { return faults_; }
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  std::vector<std::string> faults_;
  std::vector<std::string> notes_;
};

// UTF-8 to code page 1250. Refuses invalid UTF-8, characters the code page
// cannot hold, carriage returns, tabs and other control characters (only the
// line feed is allowed) and, unless allowed, the ampersand, which the
// platform's text drawing would swallow as an underline prefix. Each kind of
// fault is reported once per text, at its first line.
// Faults name `source` and the line, counted from `first_line`.
std::string ToCp1250Text(std::string_view utf8, const std::string& source, Report& report,
                         bool allow_ampersand = false, int first_line = 1);

// A plain-text file as a Windows editor reads it: the UTF-8 text in code
// page 1250, every line ended by a carriage return and a line feed (a last
// line without its line feed gets one). Refused as by ToCp1250Text, but an
// ampersand is a character like any other here.
std::string ToWindowsTextFile(std::string_view utf8, const std::string& source, Report& report);

// Reads a text file by the file rule; false when it cannot be read.
bool ReadTextFile(const std::filesystem::path& path, const std::string& shown, Report& report,
                  std::string& text);

// Words of a code page 1250 text: runs of characters between blanks and line
// feeds that hold at least one letter or digit (a lone dash is no word).
int CountWords(std::string_view text);

// A C++ string literal of the bytes: printable ASCII as it is, everything
// else as \xNN, and a new literal after an escape that a hex digit follows.
// Each line feed ends one literal line; the next starts on a new line after
// `indent`.
std::string CppLiteral(std::string_view bytes, std::string_view indent = "");

// Sizes of the course program's tables.
inline constexpr int kChapterCount = 18;
inline constexpr int kChapterTitleSize = 50;
inline constexpr int kTestCount = 8;
inline constexpr int kTestPartSlots = 5;
inline constexpr int kTestPartSize = 3000;
inline constexpr int kQuestionCount = 6;
inline constexpr int kQuestionSize = 400;
inline constexpr int kQuestionMaxBytes = 331;
// The quiz is not to be won by always taking the longest option: the right
// option may be the single longest of its question's three in at most this
// many questions of a test, and in at most a third of all questions.
inline constexpr int kLongestRightPerTest = 3;
inline constexpr int kTheoryPageSlots = 6;
inline constexpr int kTheoryPageSize = 3000;
// A theory page begins with at most this many empty lines.
inline constexpr int kTheoryLeadingEmptyLines = 4;

struct ReadingTest {
  int words = 0;
  std::vector<std::string> parts;
  std::array<std::string, kQuestionCount> questions;
  std::array<int, kQuestionCount> answers{};  // 1 = A, 2 = B, 3 = C
};

struct CoachTexts {
  std::vector<std::string> chapter_titles;
  std::vector<ReadingTest> tests;  // all eight, or none while they are unfinished
  // The theory pages of chapters 1..18: theory_pages[chapter - 1][page - 1].
  std::vector<std::vector<std::string>> theory_pages;
};

// What to do when files of the reading tests are missing: fail, or note it,
// check the tests that are complete and leave the tables out.
enum class TestsMode { kRequired, kIfComplete };

// Reads content/coach: texts/chapter-titles.txt (one title a line),
// tests/tests.manifest with tests/test<k>/part<n>.txt, question<q>.txt, and
// theory/theory.manifest with theory/chapter<NN>/page<p>.txt.
// `dir` is the folder as it is to be shown in messages.
CoachTexts LoadCoachTexts(const std::string& dir, TestsMode mode, Report& report);

// A named screen text or table of texts (screen_texts.h).
struct StringDef {
  std::string name;
  std::string comment;  // the comment lines above it, without '#'
  bool is_array = false;
  std::vector<std::string> values;  // code page 1250; one for a text
  std::string file;
  int line = 0;
};

// The generated header (coach_texts.h) and source, with the named screen
// texts of content/coach/texts/*.strings.
std::string CoachHeader(const CoachTexts& texts, const std::vector<StringDef>& strings = {});
std::string CoachSource(const CoachTexts& texts, const std::vector<StringDef>& strings = {});

// The generated header (<program>_texts.h) and source of a program that has
// only named screen texts.
std::string ProgramHeader(const std::string& program, const std::vector<StringDef>& strings);
std::string ProgramSource(const std::string& program, const std::vector<StringDef>& strings);

}  // namespace texts
