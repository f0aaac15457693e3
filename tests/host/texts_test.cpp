/*
 * Exercises the content build tool that turns UTF-8 course texts into code page 1250 tables and
 * C++ source: the character mapping both ways, text and file conversion with their refusals, word
 * counting, literal escaping, loading a whole content folder with its manifests, screen-text
 * definitions, and the compiled tables of the real content compared with a fresh load. Faults are
 * compared as text that begins with file, line and message, so the expected strings pin both the
 * wording and the place each fault is reported.
 */
#include "tools/texts/texts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "coach_texts.h"
#include "framework/text/cp1250.h"
#include "tools/texts/screen_texts.h"

namespace {

namespace fs = std::filesystem;

// Each pair is checked in both directions, so the two conversions must agree on every Polish
// letter, the typographic quotes, the dash, ellipsis, bullet and no-break space.
TEST(Cp1250, PolishLettersAndPunctuationGoBothWays) {
  const struct {
    char32_t code_point;
    unsigned char byte;
  } cases[] = {
      {U'ą', 0xB9}, {U'ć', 0xE6}, {U'ę', 0xEA}, {U'ł', 0xB3}, {U'ń', 0xF1}, {U'ó', 0xF3},
      {U'ś', 0x9C}, {U'ź', 0x9F}, {U'ż', 0xBF}, {U'Ą', 0xA5}, {U'Ć', 0xC6}, {U'Ę', 0xCA},
      {U'Ł', 0xA3}, {U'Ń', 0xD1}, {U'Ó', 0xD3}, {U'Ś', 0x8C}, {U'Ź', 0x8F}, {U'Ż', 0xAF},
      {U'„', 0x84}, {U'”', 0x94}, {U'–', 0x96}, {U'…', 0x85}, {U'•', 0x95}, {U'\u00A0', 0xA0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts::ToCp1250(c.code_point), c.byte) << std::hex << static_cast<unsigned>(c.code_point);
    EXPECT_EQ(texts::FromCp1250(c.byte), c.code_point) << std::hex << static_cast<unsigned>(c.byte);
  }
}

// A result of 0 is taken as an undefined byte; 123 of the 128 upper bytes must be defined, and
// each must map back to itself, so no two bytes may share a character.
TEST(Cp1250, UpperHalfIsOneToOneAndForeignLettersAreRefused) {
  int defined = 0;
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char32_t c = texts::FromCp1250(static_cast<unsigned char>(b));
    if (c == 0) continue;
    ++defined;
    EXPECT_EQ(texts::ToCp1250(c), b) << std::hex << b;
  }
  EXPECT_EQ(defined, 123);
  // Letters of other languages, a code point the page lacks and an emoji beyond 16 bits all give
  // nullopt rather than some fallback byte.
  for (const char32_t c : {U'ã', U'Ğ', U'ø', U'\u20AD', U'\U0001F600'})
    EXPECT_EQ(texts::ToCp1250(c), std::nullopt);
}

TEST(Conversion, ConvertsUtf8ToCodePage1250) {
  texts::Report report;
  EXPECT_EQ(texts::ToCp1250Text("Zażółć gęślą jaźń\n„cytat” – koniec…", "t.txt", report),
            "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\n\x84"
            "cytat\x94 \x96 koniec\x85");
  // Line feeds pass through unchanged here; only the file conversion turns them into CR LF.
  EXPECT_TRUE(report.ok());
}

TEST(Conversion, RefusalsNameFileAndLine) {
  const struct {
    const char* utf8;
    const char* fault;
  } cases[] = {
      {"a\r\nb", "t.txt:1: carriage return"},
      {"a\n\tb", "t.txt:2: tab"},
      {"a\nb\n\x01", "t.txt:3: control character U+0001"},
      {"x\xC3(", "t.txt:1: invalid UTF-8"},
      {"\xC0\xAF", "t.txt:1: invalid UTF-8"},      // overlong
      {"\xED\xA0\x80", "t.txt:1: invalid UTF-8"},  // surrogate
      {"ok\n\xC5", "t.txt:2: invalid UTF-8"},      // truncated
      {"São", "t.txt:1: U+00E3 \"ã\" is not in code page 1250"},
      {"Kowalski & syn", "t.txt:1: ampersand"},
      {"\xEF\xBB\xBFtekst", "t.txt:1: byte order mark"},
  };
  for (const auto& c : cases) {
    texts::Report report;
    texts::ToCp1250Text(c.utf8, "t.txt", report);
    ASSERT_EQ(report.faults().size(), 1u) << c.utf8;
    EXPECT_EQ(report.faults()[0].rfind(c.fault, 0), 0u) << report.faults()[0];
  }
  // Three carriage returns still give one fault, so each kind of fault is reported once per text,
  // at its first line.
  texts::Report report;
  texts::ToCp1250Text("a\r\nb\r\nc\r\n", "t.txt", report);
  EXPECT_EQ(report.faults().size(), 1u) << "one fault of a kind per text";
}

// Every line gets CR LF, including an unterminated last one; ampersands are kept here though the
// plain text conversion refuses them, and an empty text stays empty.
TEST(Conversion, PlainTextFileGetsCodePage1250AndCrLfLineEnds) {
  const struct {
    const char* utf8;
    const char* file;
  } cases[] = {
      {"KURS – obsługi\n\nkoniec\n", "KURS \x96 obs\xB3ugi\r\n\r\nkoniec\r\n"},
      {"ostatni mąż", "ostatni m\xB9\xBF\r\n"},    // the last line is ended too
      {"Kowalski & syn\n", "Kowalski & syn\r\n"},  // Notepad shows an ampersand as it is
      {"", ""},
  };
  for (const auto& c : cases) {
    texts::Report report;
    EXPECT_EQ(texts::ToWindowsTextFile(c.utf8, "help.txt", report), c.file) << c.utf8;
    EXPECT_TRUE(report.ok()) << c.utf8;
  }
  // A character the code page lacks, or a CR LF source, stops the build.
  for (const char* bad : {"ok\nSão\n", "a\r\nb\r\n"}) {
    // A fresh report for each input, so a fault from the first input cannot make the second one
    // fail.
    texts::Report report;
    texts::ToWindowsTextFile(bad, "help.txt", report);
    EXPECT_FALSE(report.ok()) << bad;
  }
}

// A token is a run between blanks or line feeds and counts only if it holds a letter or digit: "w
// 1999 r. – rok" gives w, 1999, r. and rok, four words.
TEST(Words, CountsTokensHoldingALetterOrDigit) {
  const struct {
    const char* text;
    int words;
  } cases[] = {
      {"Ala ma kota", 3},
      {"  Ala\n\n          ma   kota  ", 3},
      {"w 1999 r. \x96 rok", 4},    // dash alone is no word
      {"\x96 \x85 \x84\x94 ,", 0},  // punctuation only
      {"\xBF\xF3\xB3w \x8C"
       "cie\xBF"
       "ka",
       2},  // Polish letters are letters
      {"\x84Tak!\x94 (no-no)", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(texts::CountWords(c.text), c.words) << c.text;
}

// A byte at or above 0x7F becomes a \x escape, and the literal is split only where the next
// character is a hex digit ('a', '1'), not before 'g' or at the end; quotes and backslashes get a
// backslash.
TEST(Literal, EscapesAndSplitsAfterHexEscapes) {
  EXPECT_EQ(texts::CppLiteral("\xB9"
                              "a \xB9g \xB9"),
            R"("\xB9" "a \xB9g \xB9")");
  EXPECT_EQ(texts::CppLiteral("\"\\\x7F"
                              "1"),
            R"("\"\\\x7F" "1")");
  // With a line feed inside, each line becomes its own literal on a new line indented by the
  // second argument; an empty text gives two quotes.
  EXPECT_EQ(texts::CppLiteral("a\nb\n", "  "), "\"a\\n\"\n  \"b\\n\"");
  EXPECT_EQ(texts::CppLiteral(""), "\"\"");
}

// A small but complete content folder of the course program: 18 titles,
// eight tests of one to three parts, each part five words long after the
// source line, and 18 theory chapters of one to four pages.
class CoachContent : public ::testing::Test {
 protected:
  // The folder is named after the process id and the test, so concurrent runs and tests never
  // share one, and the manifests take their lengths and word counts from the same generators as
  // the files, so the untouched fixture loads without a fault.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("texts_test_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string titles;
    for (int n = 1; n <= 18; ++n) titles += std::to_string(n) + ". ROZDZIAŁ\n";
    Write("texts/chapter-titles.txt", titles);
    Write("tests/tests.manifest", Manifest(-1, 0));
    for (int k = 0; k < 8; ++k) {
      for (int n = 0; n < Parts(k); ++n) Write(PartFile(k, n), Part(k, n));
      for (int q = 1; q <= 6; ++q) Write(QuestionFile(k, q), Question(k, q));
    }
    Write("theory/theory.manifest", TheoryManifest());
    for (int c = 1; c <= 18; ++c)
      for (int p = 1; p <= Pages(c); ++p) Write(PageFile(c, p), Page(c, p));
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Tests 0 to 7 get 1, 2, 3, 1, 2, 3, 1, 2 parts.
  static int Parts(int k) { return 1 + k % 3; }
  static std::string PartFile(int k, int n) {
    return "tests/test" + std::to_string(k) + "/part" + std::to_string(n) + ".txt";
  }
  static std::string QuestionFile(int k, int q) {
    return "tests/test" + std::to_string(k) + "/question" + std::to_string(q) + ".txt";
  }
  // Only part 0 starts with the source line, which the loader does not count; every part then has
  // five words, Zdanie, n, krótkie, ale, pełne, since the lone dash counts as none.
  static std::string Part(int k, int n) {
    return (n == 0 ? "Źródło: Tygodnik 3, s. 12\n" : "") + std::string("          Zdanie ") +
           std::to_string(n) + " – krótkie, ale pełne.\n";
  }
  static std::string Question(int k, int q) {
    return std::to_string(q) + ". Czy łódź jest żółta?\n\nA: tak\nB: nie\nC: nie wiadomo\n";
  }
  // Replaces the first occurrence only; `from` must be present, as a position of npos makes
  // replace throw.
  static std::string Replace(std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
  }
  // Characters of a UTF-8 text less its final line feed.
  static int Length(const std::string& utf8) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter
    // counts once; each generated text ends with a line feed, which the minus one removes.
    int n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n - 1;
  }
  // Chapter c has 1 + c % 4 pages: chapter 3 has four, chapter 4 has one.
  static int Pages(int c) { return 1 + c % 4; }
  static std::string PageFile(int c, int p) {
    // Folders carry two digits, chapter03, while the manifest writes chapter3.
    return "theory/chapter" + std::string(c < 10 ? "0" : "") + std::to_string(c) + "/page" +
           std::to_string(p) + ".txt";
  }
  // Only a chapter's last page ends with a blank line and KONIEC ROZDZIAŁU; the loader requires
  // that there and refuses it on any other page.
  static std::string Page(int c, int p) {
    return "\nNAGŁÓWEK\n            Akapit " + std::to_string(p) + " – o czytaniu.\n    •  punkt listy\n" +
           (p == Pages(c) ? "\nKONIEC ROZDZIAŁU\n" : "");
  }
  // Each page's length is its characters less the final line feed, which equals its code page 1250
  // bytes, since every character here maps to one byte.
  static std::string TheoryManifest() {
    std::string m = "# pages of the fixture\n";
    for (int c = 1; c <= 18; ++c) {
      m += "chapter" + std::to_string(c) + " pages=";
      for (int p = 1; p <= Pages(c); ++p) {
        if (p > 1) m += ',';
        m += std::to_string(Length(Page(c, p)));
      }
      m += "\n";
    }
    return m;
  }
  // The manifest, with the word count of test `k_off` raised by `extra_words`.
  static std::string Manifest(int k_off, int extra_words) {
    std::string m = "# tests of the fixture\n";
    // Five words per part; with k_off at -1 no test is raised, and answers=ABCABC gives each test
    // the key 1, 2, 3, 1, 2, 3.
    for (int k = 0; k < 8; ++k) {
      m += "test" + std::to_string(k) +
           " words=" + std::to_string(5 * Parts(k) + (k == k_off ? extra_words : 0)) + " parts=";
      for (int n = 0; n < Parts(k); ++n) {
        if (n) m += ',';
        m += std::to_string(Length(Part(k, n)));
      }
      m += " answers=ABCABC\n";
    }
    return m;
  }
  // Binary mode writes the line feeds as given, so a CR LF appears only where a case puts one.
  void Write(const std::string& file, const std::string& content) {
    fs::create_directories((dir_ / file).parent_path());
    std::ofstream(dir_ / file, std::ios::binary) << content;
  }
  texts::CoachTexts Load(texts::Report& report, texts::TestsMode mode = texts::TestsMode::kRequired) {
    return texts::LoadCoachTexts(dir_.string(), mode, report);
  }
  std::string At(const std::string& file) { return (dir_ / file).string(); }
  // Writes one file over the fresh content and expects a fault beginning
  // with `fault` among all that the load reports.
  void ExpectFault(const std::string& file, const std::string& content, const std::string& fault) {
    // Runs SetUp again so that each case starts from a fresh, valid folder; the leading line feed
    // added to both strings makes the search match only at the start of a report line.
    SetUp();
    Write(file, content);
    texts::Report report;
    Load(report);
    std::string all;
    for (const auto& f : report.faults()) all += f + "\n";
    EXPECT_NE(("\n" + all).find("\n" + fault), std::string::npos) << all << "wanted: " << fault;
    TearDown();
  }

  fs::path dir_;
};

TEST_F(CoachContent, CompleteContentMakesAllTables) {
  texts::Report report;
  const auto texts = Load(report);
  ASSERT_TRUE(report.ok()) << report.faults()[0];
  ASSERT_EQ(texts.chapter_titles.size(), 18u);
  // The title is converted to code page 1250 and loses its final line feed.
  EXPECT_EQ(texts.chapter_titles[17], "18. ROZDZIA\xA3");
  ASSERT_EQ(texts.tests.size(), 8u);
  EXPECT_EQ(texts.tests[2].parts.size(), 3u);
  EXPECT_EQ(texts.tests[2].words, 15) << "the source line is not counted";
  EXPECT_EQ(texts.tests[2].parts[0].substr(0, 7),
            "\x8Fr\xF3"
            "d\xB3o:")
      << "file content less the final line feed";
  EXPECT_EQ(texts.tests[2].parts[2].back(), '.');
  EXPECT_EQ(texts.tests[7].answers, (std::array<int, 6>{1, 2, 3, 1, 2, 3}));

  ASSERT_EQ(texts.theory_pages.size(), 18u);
  ASSERT_EQ(texts.theory_pages[2].size(), 4u);
  // Chapter 3's last page keeps the blank line before KONIEC ROZDZIAŁU but drops the final line
  // feed: 2 line feeds and 6 + 1 + 9 bytes make 18.
  EXPECT_EQ(texts.theory_pages[2][3].substr(texts.theory_pages[2][3].size() - 18), "\n\nKONIEC ROZDZIA\xA3U");

  const std::string source = texts::CoachSource(texts);
  EXPECT_NE(source.find("const char TestPartTexts[kTestCount][kTestPartSlots][kTestPartSize]"),
            std::string::npos);
  // Chapters 1 to 4 have 1 + c % 4 = 2, 3, 4, 1 pages.
  EXPECT_NE(source.find("const std::int32_t TheoryPageCounts[kChapterCount] = {2, 3, 4, 1, "),
            std::string::npos);
  EXPECT_NE(texts::CoachHeader(texts).find("#define LUMETRA_HAVE_TEST_TEXTS 1"), std::string::npos);
}

TEST_F(CoachContent, FaultsSayWhichTextIsHowFarOff) {
  // The manifest's length for test 2's part 1; turning "pełne." into "pełne!!!!!" adds four
  // characters and dropping the dot removes one, and the faults state both against this figure.
  const int part21 = Length(Part(2, 1));
  // Manifest lines count from its comment line, so test k is on line k + 2, test3 on 5 and an
  // appended ninth test on 10; the question with 320 x's is 340 bytes, 339 without its final line
  // feed, 8 over the limit of 331.
  const struct {
    std::string file, content, fault;
  } cases[] = {
      {PartFile(2, 1), Replace(Part(2, 1), "pełne.", "pełne!!!!!"),
       At(PartFile(2, 1)) + ": " + std::to_string(part21 + 4) + " characters, 4 over " +
           std::to_string(part21)},
      {PartFile(2, 1), Replace(Part(2, 1), "pełne.", "pełne"),
       At(PartFile(2, 1)) + ": " + std::to_string(part21 - 1) + " characters, 1 short of " +
           std::to_string(part21)},
      {"tests/tests.manifest", Manifest(3, 1),
       At("tests/tests.manifest") + ":5: test3 has 5 words, 1 short of 6"},
      {"tests/tests.manifest", "# x\nzadanie 0\n", At("tests/tests.manifest") + ":2: expected"},
      {"tests/tests.manifest", Manifest(-1, 0) + "test8 words=1 parts=3000 answers=ABCABC\n",
       At("tests/tests.manifest") + ":10: part length 3000 outside 1..2999"},
      {PartFile(1, 0), "          Bez źródła, od razu tekst.\n",
       At(PartFile(1, 0)) + ":1: the first line names the source"},
      {QuestionFile(1, 2), "2. " + std::string(320, 'x') + "\n\nA: a\nB: b\nC: c\n",
       At(QuestionFile(1, 2)) + ": 339 bytes, 8 over the limit of 331"},
      {QuestionFile(1, 2), "2. Pytanie?\nA: a\nB: b\nC: c\n", At(QuestionFile(1, 2)) + ": 4 lines, 5 wanted"},
      {QuestionFile(4, 1), Replace(Question(4, 1), "C: ", "c: "),
       At(QuestionFile(4, 1)) + ":5: a line beginning with \"C: \""},
      {QuestionFile(0, 3), Question(0, 4), At(QuestionFile(0, 3)) + ":1: a line beginning with \"3. \""},
      {QuestionFile(0, 3), "3. Pytanie?\nA: a\nA: b\nB: b\nC: c\n",
       At(QuestionFile(0, 3)) + ":2: an empty line"},
      {QuestionFile(6, 6), "6. Kto?\n\nA: Kowalski & syn\nB: b\nC: c\n",
       At(QuestionFile(6, 6)) + ":3: ampersand"},
      {"tests/test0/part3.txt", "x\n", At("tests/test0/part3.txt") + ": not a text of the test"},
      {"texts/chapter-titles.txt", "1. A\n2. B\n", At("texts/chapter-titles.txt") + ": 2 titles, 18 wanted"},
      {"texts/chapter-titles.txt", "1. A\n3. B\n",
       At("texts/chapter-titles.txt") + ":2: a title begins with"},
  };
  // Each case runs on its own fresh folder, so one broken file cannot hide another case's fault.
  for (const auto& c : cases) ExpectFault(c.file, c.content, c.fault);
}

// The fixture's right answer is the longest option in questions 3 and 6 of
// every test (answers ABCABC, the C option longest): two of six in each test,
// 16 of 48 in all, both at their limits. A length is in code page 1250
// characters, and a right option tied with another for the longest is not
// the longest.
TEST_F(CoachContent, TheRightAnswerIsNotTheLongestOptionTooOften) {
  const std::string manifest = At("tests/tests.manifest");
  // Against the key ABCABC, longest_a and longest_b make the right answer of question 1 or 2 the
  // longest option, one more each; short_c and short_c6 tie all three options at three characters,
  // so questions 3 and 6 no longer count.
  const std::string longest_a = "1. Czy łódź jest żółta?\n\nA: nie wiadomo\nB: tak\nC: nie\n";
  const std::string longest_b = "2. Czy łódź jest żółta?\n\nA: tak\nB: nie wiadomo\nC: nie\n";
  const std::string short_c = "3. Czy łódź jest żółta?\n\nA: tak\nB: nie\nC: nic\n";
  const std::string short_c6 = "6. Czy łódź jest żółta?\n\nA: tak\nB: nie\nC: nic\n";
  const struct {
    const char* what;
    // In the last case mąka and maki tie at four characters; if lengths were counted in UTF-8
    // bytes, mąka would be longest and the total would go over its limit.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> faults;
  } cases[] = {
      {"one more in all",
       {{QuestionFile(2, 1), longest_a}},
       {manifest + ": the right answer is the longest option in 17 of 48 questions, at most 16 (a third)"}},
      {"four in one test, as many fewer in another",
       {{QuestionFile(5, 1), longest_a},
        {QuestionFile(5, 2), longest_b},
        {QuestionFile(0, 3), short_c},
        {QuestionFile(0, 6), short_c6}},
       {manifest +
        ":7: test5: the right answer is the longest option in 4 of 6 questions (1, 2, 3, 6), at most 3"}},
      {"both limits",
       {{QuestionFile(5, 1), longest_a}, {QuestionFile(5, 2), longest_b}},
       {manifest +
            ":7: test5: the right answer is the longest option in 4 of 6 questions (1, 2, 3, 6), at most 3",
        manifest + ": the right answer is the longest option in 18 of 48 questions, at most 16 (a third)"}},
      {"a tie is no longest", {{QuestionFile(2, 1), "1. Kto?\n\nA: Ala ma\nB: Ola ma\nC: Ewa\n"}}, {}},
      {"ą is one character", {{QuestionFile(2, 1), "1. Co?\n\nA: mąka\nB: maki\nC: mak\n"}}, {}},
  };
  for (const auto& c : cases) {
    SetUp();
    for (const auto& [file, content] : c.files) Write(file, content);
    texts::Report report;
    Load(report);
    std::vector<std::string> found;
    for (const auto& f : report.faults())
      if (f.find("longest") != std::string::npos) found.push_back(f);
    EXPECT_EQ(found, c.faults) << c.what;
    TearDown();
  }
}

TEST_F(CoachContent, TheoryPagesKeepTheirLengthsAndLayout) {
  const std::string page31 = Page(3, 1), page34 = Page(3, 4);  // chapter 3: four pages
  const int length31 = Length(page31);
  const std::string manifest = At("theory/theory.manifest"), p31 = At(PageFile(3, 1)),
                    p34 = At(PageFile(3, 4));
  const struct {
    std::string file, content, fault;
  } cases[] = {
      // Lengths are code page 1250 bytes: "ą" is one.
      {PageFile(3, 1), Replace(page31, "o czytaniu", "o czytaniuą"),
       p31 + ": " + std::to_string(length31 + 1) + " bytes, 1 over " + std::to_string(length31)},
      {PageFile(3, 1), Replace(page31, "Akapit", "Akapt"),
       p31 + ": " + std::to_string(length31 - 1) + " bytes, 1 short of " + std::to_string(length31)},
      {PageFile(3, 1), Replace(page31, "listy\n", "listy\r\n"), p31 + ":4: carriage return"},
      {PageFile(3, 1), Replace(page31, "            Akapit", "\tAkapit"), p31 + ":3: tab"},
      {PageFile(3, 1), Replace(page31, "o czytaniu", "o czytaniu & pisaniu"), p31 + ":3: ampersand"},
      {PageFile(3, 1), "\n\n  \n\n" + page31, p31 + ":5: 5 empty lines before the text, at most 4"},
      {PageFile(3, 1), Replace(page31, "    •  punkt", "  • punkt"), p31 + ":4: a list item is four blanks"},
      {PageFile(3, 1), page31 + "\nKONIEC ROZDZIAŁU\n",
       p31 + ":6: \"KONIEC ROZDZIAŁU\" ends only the last page of a chapter"},
      {PageFile(3, 4), Replace(page34, "\nKONIEC ROZDZIAŁU\n", "\n"),
       p34 + ":5: the last page of a chapter ends"},
      {PageFile(3, 4), Replace(page34, "KONIEC", "   KONIEC"), p34 + ":6: the last page of a chapter ends"},
      {PageFile(3, 4), page34 + "\n", p34 + ":7: the last page of a chapter ends"},  // a line feed after it
      {PageFile(3, 4), page34 + "\nKONIEC ROZDZIAŁU\n",
       p34 + ":6: \"KONIEC ROZDZIAŁU\" comes only as the page's last line"},
      {"theory/chapter03/page5.txt", "x\n", At("theory/chapter03/page5.txt") + ": not a page of the chapter"},
      {"theory/chapter19/page1.txt", "x\n", At("theory/chapter19") + ": not a chapter of the theory"},
      {"theory/theory.manifest", Replace(TheoryManifest(), "chapter3 ", "chapter4 "),
       manifest + ":4: chapter4 where chapter3 is next"},
      {"theory/theory.manifest", Replace(TheoryManifest(), "chapter3 pages=", "chapter3 pages=1,1,1,1,"),
       manifest + ":4: 8 pages, at most 6"},
      {"theory/theory.manifest", Replace(TheoryManifest(), "chapter3 pages=", "chapter3 pages=3000,"),
       manifest + ":4: page length 3000 outside 1..2999"},
      {"theory/theory.manifest", Replace(TheoryManifest(), "chapter3 pages=", "chapter3 strony="),
       manifest + ":4: expected \"chapter<n> pages=<length>,...\""},
  };
  // Chapter 19 does not exist, so its fault names the folder, not the file; page5 lies beyond
  // chapter 3's four pages.
  for (const auto& c : cases) ExpectFault(c.file, c.content, c.fault);

  // A page that is not there is missed, not skipped.
  SetUp();
  // A page the manifest lists but the folder lacks must give "cannot be read" as the first fault
  // rather than a shorter chapter.
  fs::remove(dir_ / PageFile(7, 2));
  texts::Report report;
  Load(report);
  ASSERT_FALSE(report.ok());
  EXPECT_EQ(report.faults()[0], At(PageFile(7, 2)) + ": cannot be read");
}

TEST_F(CoachContent, LongChapterTitleIsRefused) {
  std::string titles;
  // Title 5 is "5. " and 47 X's, 50 bytes, one over the limit of 49; every other title is short.
  for (int n = 1; n <= 18; ++n)
    titles += std::to_string(n) + (n == 5 ? ". " + std::string(47, 'X') : ". X") + "\n";
  Write("texts/chapter-titles.txt", titles);
  texts::Report report;
  Load(report);
  ASSERT_EQ(report.faults().size(), 1u);
  EXPECT_EQ(report.faults()[0], At("texts/chapter-titles.txt") + ":5: 50 bytes, 1 over the limit of 49");
}

TEST_F(CoachContent, UnfinishedTestsLeaveTheTablesOutOnlyWhenAllowed) {
  // With test 6 lacking one question, kRequired reports a fault, while kIfComplete leaves out all
  // test tables, keeps the titles, records a note and makes the header define
  // LUMETRA_HAVE_TEST_TEXTS as 0.
  fs::remove(dir_ / QuestionFile(6, 6));
  texts::Report required;
  Load(required);
  ASSERT_EQ(required.faults().size(), 1u);
  EXPECT_EQ(required.faults()[0], At("tests/test6") + ": missing question6.txt");

  texts::Report allowed;
  auto texts = Load(allowed, texts::TestsMode::kIfComplete);
  EXPECT_TRUE(allowed.ok());
  EXPECT_TRUE(texts.tests.empty());
  EXPECT_EQ(texts.chapter_titles.size(), 18u);
  ASSERT_FALSE(allowed.notes().empty());
  EXPECT_EQ(allowed.notes()[0], At("tests/test6") + ": unfinished, missing question6.txt");
  EXPECT_NE(texts::CoachHeader(texts).find("#define LUMETRA_HAVE_TEST_TEXTS 0"), std::string::npos);

  // A finished test is still checked while another is unfinished.
  Write(PartFile(2, 1), "za krótko\n");
  // Part 1 of test 2 is now far shorter than its manifest length, so the load fails even in
  // kIfComplete.
  texts::Report checked;
  Load(checked, texts::TestsMode::kIfComplete);
  EXPECT_FALSE(checked.ok());
}

TEST(ScreenTexts, TextsAndArraysWithTheirCommentsAndEscapes) {
  texts::Report report;
  // Comment lines right above a definition become its comment, and a blank line cuts them off;
  // adjacent literals join across lines and inside arrays, a trailing comma is allowed, \n and \"
  // are decoded, and the ampersand prefix lets Group hold "&".
  const auto defs = texts::ParseStrings(
      "# Above the passage.\nHint = \"Kliknij „Dalej”, \"\n  \"aby przejść.\\n\\\"x\\\"\"\n\n"
      "# Not its comment.\n\nWords[3] = { \"kwiat\", \"pió\" \"ro\",\n  \"ząb\", }\n"
      "ampersand Group = \"A & B\"\n",
      "t.strings", report);
  ASSERT_TRUE(report.ok()) << report.faults()[0];
  ASSERT_EQ(defs.size(), 3u);
  EXPECT_EQ(defs[0].name, "Hint");
  EXPECT_EQ(defs[0].comment, "Above the passage.\n");
  EXPECT_EQ(defs[0].values, (std::vector<std::string>{"Kliknij \x84"
                                                      "Dalej\x94, aby przej\x9c\xe6.\n\"x\""}));
  EXPECT_TRUE(defs[1].is_array);
  EXPECT_EQ(defs[1].comment, "");
  EXPECT_EQ(defs[1].values, (std::vector<std::string>{"kwiat", "pi\xf3ro",
                                                      "z\xb9"
                                                      "b"}));
  // The array's line is where its name stands: two comment lines, the two-line hint and two blank
  // lines come before it.
  EXPECT_EQ(defs[1].line, 7);
  EXPECT_EQ(defs[2].values[0], "A & B");
  // A text's size counts its terminating zero: the hint is 33 code page bytes, so Hint[34]; an
  // array gets a Count constant from its entries.
  const std::string header = texts::StringsHeader(defs);
  EXPECT_NE(header.find("// Above the passage.\nextern const char Hint[34];"), std::string::npos) << header;
  EXPECT_NE(header.find("inline constexpr int WordsCount = 3;\nextern const char* const Words[WordsCount];"),
            std::string::npos);
}

TEST(ScreenTexts, FaultsNameFileAndLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"A = \"x\"\nB[2] = { \"a\" }\n", "t.strings:2: B has 1 texts, 2 wanted"},
      {"A = \"x\"\n\nB = \"Kowalski & syn\"\n", "t.strings:3: ampersand"},
      {"A = \"ã\"\n", "t.strings:1: U+00E3"},
      {"A = \"bez końca\n\"", "t.strings:1: a literal ends at its closing quote"},
      {"A = \"\\t\"\n", "t.strings:1: unknown escape \\t"},
      {"A \"x\"\n", "t.strings:1: \"=\" expected after A"},
      {"A = \n\nB = \"x\"\n", "t.strings:3: a text in double quotes expected for A"},
      {"A[x] = {}\n", "t.strings:1: an array's count is a number"},
      {"A[] = {}\n", "t.strings:1: A has no texts"},
      {"= \"x\"\n", "t.strings:1: a definition begins with its name"},
  };
  // Every case checks only that its fault begins some line of the report; other faults may come
  // with it.
  for (const auto& c : cases) {
    texts::Report report;
    texts::ParseStrings(c.text, "t.strings", report);
    std::string all;
    for (const auto& fault : report.faults()) all += fault + "\n";
    EXPECT_NE(("\n" + all).find(std::string("\n") + c.fault), std::string::npos)
        << all << "wanted: " << c.fault;
  }
}

// The tables compiled from content/ hold the texts exactly as read, so no
// escape in the generated source swallowed or changed a byte.
TEST(RealContent, CompiledTablesHoldTheTextsByteForByte) {
  // Loads the real content folder and compares each compiled table entry with the text loaded now.
  texts::Report report;
  const auto texts =
      texts::LoadCoachTexts(LUMETRA_ROOT "/content/coach", texts::TestsMode::kIfComplete, report);
  ASSERT_TRUE(report.ok()) << report.faults()[0];
  // One title is pinned to exact code page bytes, so a wrong conversion cannot pass merely by
  // matching the load.
  EXPECT_STREQ(content::ChapterTitles[1],
               "2. NAJBLI\xAF"
               "SZE 8 TYGODNI");
  for (int i = 0; i < content::kChapterCount; ++i)
    EXPECT_EQ(content::ChapterTitles[i], texts.chapter_titles[i]);
  // The page lengths the reader is laid out for: the manifest must not drift.
  const std::vector<std::vector<int>> lengths = {
      {1717, 1433},
      {1935, 1208, 1149, 1511},
      {1529, 894},
      {2298, 1529, 2084},
      {2371, 1391, 597, 1852},
      {2010, 883, 1832, 1306},
      {1877, 486},
      {1834, 1388, 1139},
      {1482, 1871, 1977},
      {1934, 1872, 2231},
      {1054},
      {1395, 1608},
      {2427},  // as much as the page area holds: 2489 bytes would take a row more than it has
      {2311, 1958},
      {1973, 1309},
      {1811, 866},
      {929},
      {1987},
  };
  // Slots past a chapter's last page must hold an empty text, and each page's strlen must equal
  // its listed length, so an escape that ate or added a byte shows up.
  ASSERT_EQ(texts.theory_pages.size(), lengths.size());
  for (int c = 0; c < content::kChapterCount; ++c) {
    ASSERT_EQ(content::TheoryPageCounts[c], static_cast<int>(lengths[c].size())) << "chapter " << c + 1;
    for (int p = 0; p < content::kTheoryPageSlots; ++p) {
      const std::string want =
          p < static_cast<int>(texts.theory_pages[c].size()) ? texts.theory_pages[c][p] : "";
      EXPECT_EQ(content::TheoryPageTexts[c][p], want) << "chapter " << c + 1 << " page " << p + 1;
      if (p < content::TheoryPageCounts[c]) {
        EXPECT_EQ(std::strlen(content::TheoryPageTexts[c][p]), static_cast<size_t>(lengths[c][p]))
            << "chapter " << c + 1 << " page " << p + 1;
      }
    }
  }
#if LUMETRA_HAVE_TEST_TEXTS
  // With the test texts compiled in, every test's word count, last part index (its part count less
  // one), each part slot, question and right answer must match the load; without them the load
  // must give no tests.
  ASSERT_EQ(texts.tests.size(), 8u);
  for (int k = 0; k < content::kTestCount; ++k) {
    const auto& test = texts.tests[k];
    EXPECT_EQ(content::TestWordCounts[k], test.words);
    ASSERT_EQ(content::TestLastParts[k] + 1, static_cast<int>(test.parts.size()));
    for (int n = 0; n < content::kTestPartSlots; ++n) {
      EXPECT_EQ(content::TestPartTexts[k][n], n < static_cast<int>(test.parts.size()) ? test.parts[n] : "")
          << "test " << k << " part " << n;
    }
    for (int q = 0; q < content::kQuestionCount; ++q) {
      EXPECT_EQ(content::Questions[k][q], test.questions[q]);
      EXPECT_EQ(content::CorrectAnswers[k][q], test.answers[q]);
    }
  }
#else
  EXPECT_TRUE(texts.tests.empty());
#endif
}

}  // namespace
