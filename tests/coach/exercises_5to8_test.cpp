// Exercises 5-8 on the real course: digit chains and their counts, flashed
// words seen on the X screen during their exposure, the letter pyramid,
// the word columns; minimising, Back and the same content in every run; and
// the fit of their texts in the screens' own fonts and rectangles.
//
// What a screen shows is compared with what the generators make from a
// fresh run's random sequence, drawn by this test in the screen's font: the
// ink of a text (its dark pixels) tells one text from another.
#include "tests/coach/exercises_fixture.h"

#include <algorithm>
#include <cstring>

#include "coach_texts.h"
#include "coach/exercises/counting_drills.h"
#include "coach/exercises/cwiczenie_5.h"
#include "coach/exercises/cwiczenie_6.h"
#include "coach/exercises/cwiczenie_7.h"
#include "coach/exercises/cwiczenie_8.h"
#include "coach/exercises/exercise_screen.h"
#include "shared/screen_font.h"

namespace {

// One flag per pixel of a rectangle, row by row: whether it is ink.
using Ink = std::vector<bool>;

Ink InkOf(const testkit::Pixels& px, const RECT& r) {
  Ink ink;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const COLORREF c = px.at(x, y);
      ink.push_back(GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c) < 1280);
    }
  return ink;
}

// The ink that a text leaves in its rectangle (or the part `look` of it),
// drawn in `font` on white as the screens draw it.
Ink TextInk(HFONT font, const std::string& text, const RECT& r, UINT format, const RECT* look = nullptr) {
  TBitmap page;
  page.SetSize(800, 600);
  HDC dc = page.Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  ScopedSelect select(dc, font);
  RECT box = r;
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
  return InkOf(testkit::Capture(page), look ? *look : r);
}

size_t Differences(const Ink& a, const Ink& b) {
  size_t n = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
  return n;
}

bool Blank(const Ink& ink) {
  return std::none_of(ink.begin(), ink.end(), [](bool b) { return b; });
}

// Glyph edges on the screen lie over the background's JPEG noise: a few
// pixels may fall on the other side of the threshold.
constexpr size_t kTolerance = 4;

bool Same(const Ink& shown, const Ink& want) {
  return Differences(shown, want) <= kTolerance;
}

// Every font of these screens, made as the screens make them.
struct Fonts {
  GdiObject<HFONT> description = CreateScreenFont(kDescriptionFont);
  GdiObject<HFONT> chain = CreateScreenFont(cwiczenie_5::kContentFont);
  GdiObject<HFONT> target = CreateScreenFont(cwiczenie_5::kTargetFont);
  GdiObject<HFONT> word = CreateScreenFont(cwiczenie_6::kWordFont);
  GdiObject<HFONT> answer = CreateScreenFont(cwiczenie_6::kAnswerFont);
  GdiObject<HFONT> pyramid = CreateScreenFont(cwiczenie_7::kContentFont);
  GdiObject<HFONT> column = CreateScreenFont(cwiczenie_8::kContentFont);
};

const word_columns::Tables kTables{content::Words3, content::Words5, content::Words7, content::Words9,
                                   content::Words12};

// The content each screen makes, from the run's sequence as the test
// follows it: the test makes the same Starts as the course.
struct Expected {
  CourseRandom random;
  digit_chains::Chains chains;
  letter_pyramid::Pyramid pyramid;
  std::string columns[4];
  std::string flashed[3];

  void Chains() { digit_chains::Build(random, chains); }
  void Pyramid() { letter_pyramid::Build(random, pyramid); }
  void Columns() {
    for (int c = 0; c < 4; ++c)
      columns[c] = word_columns::BuildColumn(random, kTables, cwiczenie_8::ColumnLines(c));
  }
  void Flash() {
    for (auto& w : flashed)
      w.assign(content::Words12[flashed_words::PickWord(random)], flashed_words::kWordLength);
  }
  std::string Answer() const {
    std::string answer;
    for (int i = 0; i < 3; ++i) flashed_words::AppendToAnswer(answer, i, flashed[i].c_str());
    return answer;
  }
  std::string PyramidText() const { return std::string(&pyramid.grid[0][0], sizeof pyramid.grid); }
};

// Line i of a text of lines that each end with a line feed.
std::string Line(const std::string& text, int i) {
  size_t from = 0;
  for (; i > 0; --i) from = text.find('\n', from) + 1;
  return text.substr(from, text.find('\n', from) - from);
}

class Drills : public ExerciseSection {
 protected:
  // From the menu of exercises 1-8 to exercise n.
  HWND FromMenu(int n) {
    ClickOn(Window("Wybor_cwiczenia_screen"), MenuIcon(0, n - 1));
    return Open(ExerciseScreen(n));
  }
  // Back to the menu of exercises 1-8 and into exercise n again.
  HWND BackAndReturn(HWND exercise, int n) {
    ClickControl(exercise, "Back");
    if (!WaitFor("Wybor_cwiczenia_screen")) return nullptr;
    return FromMenu(n);
  }
  void Click(HWND w, POINT p) { ClickOn(w, p); }
  static Ink ScreenInk(HWND w, const RECT& r) { return InkOf(testkit::Capture(w), r); }
  static std::string InkSeen(const Ink& shown, const Ink& want) {
    return std::to_string(Differences(shown, want)) + " pixels of ink differ";
  }
  // Waits until the rectangle shows the ink.
  static ::testing::AssertionResult ShowsInk(HWND w, const RECT& r, const Ink& want) {
    Ink shown;
    return testkit::Eventually([&] { return Same(shown = ScreenInk(w, r), want); }, "the ink wanted shows",
                               [&] { return InkSeen(shown, want); });
  }
  // The rectangle shows the ink, and still does a moment later.
  static ::testing::AssertionResult KeepsInk(HWND w, const RECT& r, const Ink& want) {
    Ink shown;
    return testkit::Steadily(
        w, [&] { return Same(shown = ScreenInk(w, r), want); }, "the ink wanted stays",
        [&] { return InkSeen(shown, want); });
  }
  // Waits until the rectangle shows no ink at all.
  static ::testing::AssertionResult ShowsBlank(HWND w, const RECT& r) {
    Ink shown;
    return testkit::Eventually([&] { return Blank(shown = ScreenInk(w, r)); }, "the rectangle is blank",
                               [&] { return InkSeen(shown, Ink(shown.size(), false)); });
  }
  // The rectangle shows no ink, and still none a moment later.
  static ::testing::AssertionResult StaysBlank(HWND w, const RECT& r) {
    Ink shown;
    return testkit::Steadily(
        w, [&] { return Blank(shown = ScreenInk(w, r)); }, "the rectangle stays blank",
        [&] { return InkSeen(shown, Ink(shown.size(), false)); });
  }

  Fonts fonts_;
  Expected expected_;
};

TEST_F(Drills, DigitChainsShowTheirTargetsAndCountOnlyTheInsertions) {
  using cwiczenie_5::ChainRects, cwiczenie_5::CountRects, cwiczenie_5::TargetRects;
  HWND ex = OpenExercise(5);
  ASSERT_NE(ex, nullptr);
  const POINT checks[3] = {ControlOf(ex, "Sprawdz_1"), ControlOf(ex, "Sprawdz_2"),
                           ControlOf(ex, "Sprawdz_3")};
  auto count_ink = [&](int k, const std::string& text) {
    return TextInk(fonts_.target.get(), text, CountRects[k], DT_CENTER | DT_SINGLELINE);
  };
  // Before the first Start every check shows 0.
  for (int k = 0; k < 3; ++k) {
    Click(ex, checks[k]);
    EXPECT_TRUE(ShowsInk(ex, CountRects[k], count_ink(k, "0"))) << "chain " << k + 1 << " before Start";
  }
  auto expect_content = [&](const std::string& when) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_TRUE(
          ShowsInk(ex, ChainRects[c],
                   TextInk(fonts_.chain.get(), std::string(expected_.chains.rows[c], digit_chains::kLength),
                           ChainRects[c], DT_CENTER | DT_SINGLELINE)))
          << "chain " << c + 1 << " " << when;
      EXPECT_TRUE(ShowsInk(ex, TargetRects[c],
                           TextInk(fonts_.target.get(), std::string(expected_.chains.targets[c], 3),
                                   TargetRects[c], DT_CENTER | DT_SINGLELINE)))
          << "target " << c + 1 << " " << when;
    }
  };
  auto expect_counts = [&](const std::string& when) {
    for (int k = 0; k < 3; ++k) {
      Click(ex, checks[k]);
      EXPECT_TRUE(ShowsInk(ex, CountRects[k], count_ink(k, std::to_string(expected_.chains.insert_count[k]))))
          << "count " << k + 1 << " " << when;
    }
  };
  // The eighth chains of a run: chain 1's target "666" shows more often
  // than it was put in, since runs of sixes make it by chance.
  for (int start = 1; start <= 8; ++start) {
    Click(ex, StartOf(ex));
    expected_.Chains();
    expect_content("after Start " + std::to_string(start));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(ShowsBlank(ex, CountRects[k])) << "Start wipes the counts";
  }
  ASSERT_EQ(std::string(expected_.chains.targets[0], 3), "666");
  ASSERT_EQ(expected_.chains.insert_count[0], 7);
  expect_counts("after Start 8");
  EXPECT_FALSE(Same(ScreenInk(ex, CountRects[0]), count_ink(0, "12"))) << "the visible occurrences";
  testkit::SavePng(ex, testkit::ExeDir() + "coach_exercise5_counts.png");

  ex = MinimiseAndRestore(ex);
  ASSERT_NE(ex, nullptr);
  expect_content("after minimise and restore");
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(StaysBlank(ex, CountRects[k])) << "counts are not drawn again";

  ex = BackAndReturn(ex, 5);
  ASSERT_NE(ex, nullptr);
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(StaysBlank(ex, ChainRects[c])) << "no chains after Back";
  expect_counts("of the last chains, after Back");
}

TEST_F(Drills, FlashedWordsReachTheScreenAndTheCheckListsThem) {
  using cwiczenie_6::AnswerRect, cwiczenie_6::ExposureRect, cwiczenie_6::WordRect;
  // The lines that the word and the exposure take at the top of their
  // rectangles; the check button, the answer and the unit lie below them.
  constexpr RECT kWordLine{300, 215, 700, 240}, kExposureLine{60, 355, 115, 372};
  HWND ex = OpenExercise(6);
  ASSERT_NE(ex, nullptr);
  const POINT kPlus = ControlOf(ex, "Plus"), kMinus = ControlOf(ex, "Minus"),
              kCheck = ControlOf(ex, "Sprawdz");
  auto exposure_ink = [&](double ms) {
    return TextInk(fonts_.description.get(), flashed_words::ExposureText(ms), ExposureRect,
                   DT_CENTER | DT_WORDBREAK, &kExposureLine);
  };
  auto answer_ink = [&] { return TextInk(fonts_.answer.get(), expected_.Answer(), AnswerRect, DT_CENTER); };
  EXPECT_TRUE(ShowsInk(ex, kExposureLine, exposure_ink(100)));
  Click(ex, kCheck);
  EXPECT_TRUE(StaysBlank(ex, AnswerRect)) << "the check before any Start draws nothing";

  // A longer exposure, so that the test sees every word and every blank.
  for (int i = 0; i < 20; ++i) testkit::Click(ex, kPlus);
  EXPECT_TRUE(ShowsInk(ex, kExposureLine, exposure_ink(300)));

  // The first flash of a run: entries 10, 22 and 10, the first one twice.
  expected_.Flash();
  ASSERT_EQ(expected_.flashed[0], expected_.flashed[2]);
  Ink words[2];
  for (int i = 0; i < 2; ++i)
    words[i] =
        TextInk(fonts_.word.get(), expected_.flashed[i], WordRect, DT_CENTER | DT_WORDBREAK, &kWordLine);
  // What the screen itself shows in the word's line while the course is
  // paused, each change once and when it was seen: -1 a blank, 0 or 1 the
  // first or second word. The test owns the clock: the course's thread is
  // held while the test looks and between its looks, and goes on only for a
  // moment after each, so that however late this side looks, the course has
  // made at most one step since the look before (its pauses run out
  // meanwhile, as they would). During the first blank the test clicks "?":
  // the click waits for the end of the flash, which it must not cut short,
  // and then shows the answer.
  struct Change {
    int state;
    DWORD at;
  };
  std::vector<Change> seen;
  DWORD answered_at = 0, longest_look = 0;
  testkit::SendClick(ex, StartOf(ex));
  testkit::Pixels flash;  // the screen during the first word, saved afterwards
  {
    HANDLE course = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(ex, nullptr));
    ASSERT_NE(course, nullptr);
    SuspendThread(course);
    const DWORD start = GetTickCount();
    DWORD last_look = start;
    bool checked = false;
    while (GetTickCount() - start < 30000) {
      const testkit::Pixels px = testkit::CaptureScreenOf(ex);
      const DWORD now = GetTickCount();
      longest_look = std::max(longest_look, now - last_look);
      last_look = now;
      const Ink ink = InkOf(px, kWordLine);
      const int state = Blank(ink) ? -1 : Same(ink, words[0]) ? 0 : Same(ink, words[1]) ? 1 : -2;
      if (state >= 0 || (state == -1 && !seen.empty())) {  // the blank before the flash is left out
        if (seen.empty() || seen.back().state != state) seen.push_back({state, now});
      }
      if (state == 0 && flash.data.empty()) flash = px;
      if (!checked && seen.size() == 2) {
        testkit::SendClick(ex, kCheck);
        checked = true;
      }
      if (seen.size() >= 6 && !Blank(InkOf(px, AnswerRect))) {
        answered_at = now;
        break;
      }
      ResumeThread(course);
      Sleep(1);
      SuspendThread(course);
    }
    ResumeThread(course);
    CloseHandle(course);
  }
  std::vector<int> states;
  for (const Change& c : seen) states.push_back(c.state);
  EXPECT_EQ(states, (std::vector<int>{0, -1, 1, -1, 0, -1})) << "each word shown, then blanked";
  ASSERT_NE(answered_at, 0u) << "the click during the flash shows the answer after it";
  // Each word and blank lasts the exposure: a look sees a change at most a
  // look's time late, which may shorten what it measures by two such.
  for (size_t i = 0; i < seen.size(); ++i) {
    const DWORD until = i + 1 < seen.size() ? seen[i + 1].at : answered_at;
    EXPECT_GE(until - seen[i].at + 2 * longest_look, 300u)
        << "step " << i + 1 << " of the flash, clicked during step 2 (longest look " << longest_look
        << " ms)";
  }
  if (!flash.data.empty()) testkit::SavePng(flash, testkit::ExeDir() + "coach_exercise6_flash.png");
  EXPECT_TRUE(ShowsInk(ex, AnswerRect, answer_ink())) << "three entries with their blanks, joined by \", \"";
  testkit::SavePng(ex, testkit::ExeDir() + "coach_exercise6_answer.png");

  // Down to 0, where Minus keeps it; then a flash at once erased.
  for (int i = 0; i < 39; ++i) testkit::Click(ex, kMinus);
  EXPECT_TRUE(ShowsInk(ex, kExposureLine, exposure_ink(0)));
  Click(ex, kMinus);
  EXPECT_TRUE(KeepsInk(ex, kExposureLine, exposure_ink(0))) << "Minus at 0";
  Click(ex, StartOf(ex));
  expected_.Flash();
  EXPECT_TRUE(ShowsBlank(ex, AnswerRect)) << "a flash erases the answer shown before";
  EXPECT_TRUE(ShowsBlank(ex, kWordLine));
  Click(ex, kCheck);
  EXPECT_TRUE(ShowsInk(ex, AnswerRect, answer_ink())) << "the words of the flash at 0";

  ex = MinimiseAndRestore(ex);
  ASSERT_NE(ex, nullptr);
  EXPECT_TRUE(ShowsInk(ex, kExposureLine, exposure_ink(0))) << "the exposure is kept";
  EXPECT_TRUE(StaysBlank(ex, AnswerRect)) << "only the panel is drawn again";
  ex = BackAndReturn(ex, 6);
  ASSERT_NE(ex, nullptr);
  EXPECT_TRUE(ShowsInk(ex, kExposureLine, exposure_ink(0)));
  Click(ex, kCheck);
  EXPECT_TRUE(ShowsInk(ex, AnswerRect, answer_ink())) << "the answer survives Back";
}

TEST_F(Drills, LetterPyramidAndWordColumns) {
  using cwiczenie_7::CountRect, cwiczenie_7::LetterRect, cwiczenie_7::PyramidRect;
  HWND ex = OpenExercise(7);
  ASSERT_NE(ex, nullptr);
  const POINT kCheck = ControlOf(ex, "Sprawdz");
  auto pyramid_ink = [&](const std::string& text, const RECT& r) {
    return TextInk(fonts_.pyramid.get(), text, r, DT_CENTER | DT_WORDBREAK);
  };
  Click(ex, kCheck);
  EXPECT_TRUE(ShowsInk(ex, CountRect, pyramid_ink("0", CountRect))) << "the count before Start";
  EXPECT_TRUE(StaysBlank(ex, LetterRect)) << "no letter before Start";
  Click(ex, StartOf(ex));
  expected_.Pyramid();
  EXPECT_TRUE(ShowsInk(ex, PyramidRect, pyramid_ink(expected_.PyramidText(), PyramidRect)));
  EXPECT_TRUE(ShowsInk(ex, LetterRect, pyramid_ink(std::string(1, expected_.pyramid.target), LetterRect)));
  Click(ex, kCheck);
  EXPECT_TRUE(ShowsInk(ex, CountRect, pyramid_ink(std::to_string(expected_.pyramid.count), CountRect)));
  testkit::SavePng(ex, testkit::ExeDir() + "coach_exercise7.png");
  ex = MinimiseAndRestore(ex);
  ASSERT_NE(ex, nullptr);
  EXPECT_TRUE(ShowsInk(ex, PyramidRect, pyramid_ink(expected_.PyramidText(), PyramidRect)));
  EXPECT_TRUE(StaysBlank(ex, CountRect)) << "the count is not drawn again";

  ClickControl(ex, "Back");
  ASSERT_TRUE(WaitFor("Wybor_cwiczenia_screen"));
  ex = FromMenu(8);
  ASSERT_NE(ex, nullptr);
  auto expect_columns = [&](const std::string& when) {
    for (int c = 0; c < 4; ++c) {
      const RECT r = cwiczenie_8::ColumnRect(c);
      EXPECT_TRUE(
          ShowsInk(ex, r, TextInk(fonts_.column.get(), expected_.columns[c], r, DT_CENTER | DT_WORDBREAK)))
          << "column " << c + 1 << " " << when;
    }
  };
  // Until a lower column's middle entry is two words.
  for (int start = 1;; ++start) {
    ASSERT_LE(start, 10);
    Click(ex, StartOf(ex));
    expected_.Columns();
    expect_columns("after Start " + std::to_string(start));
    if (Line(expected_.columns[2], 4).find(' ') != std::string::npos ||
        Line(expected_.columns[3], 4).find(' ') != std::string::npos)
      break;
  }
  testkit::SavePng(ex, testkit::ExeDir() + "coach_exercise8.png");
  ex = MinimiseAndRestore(ex);
  ASSERT_NE(ex, nullptr);
  expect_columns("after minimise and restore");
  ex = BackAndReturn(ex, 8);
  ASSERT_NE(ex, nullptr);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(StaysBlank(ex, cwiczenie_8::ColumnRect(c))) << "none after Back";
}

TEST_F(Drills, TwoRunsWithTheSameClicksShowTheSameContent) {
  // Each exercise in turn from the menu, Start and its checks; what the
  // content areas show.
  auto walk = [&] {
    struct Step {
      int exercise;
      std::vector<const char*> clicks;  // the controls clicked after Start
      RECT area;                        // where the content is drawn
    } steps[] = {
        {8, {}, {303, 106, 708, 505}},
        {5, {"Sprawdz_1", "Sprawdz_2", "Sprawdz_3"}, {220, 147, 770, 305}},
        {7, {"Sprawdz"}, {266, 86, 760, 514}},
        {6, {"Sprawdz"}, cwiczenie_6::AnswerRect},
    };
    std::vector<std::vector<COLORREF>> shown;
    HWND ex = OpenExercise(steps[0].exercise);
    for (const Step& step : steps) {
      if (step.exercise != steps[0].exercise) {
        ClickControl(ex, "Back");
        if (!WaitFor("Wybor_cwiczenia_screen")) break;
        ex = FromMenu(step.exercise);
      }
      if (!ex) break;
      auto area = [&] { return Region(testkit::Capture(ex), step.area); };
      const auto before = area();
      Click(ex, StartOf(ex));
      for (const char* control : step.clicks) ClickControl(ex, control);
      // The clicks have been handled: the first change is all they show.
      std::vector<COLORREF> after;
      EXPECT_TRUE(testkit::Eventually([&] { return (after = area()) != before; }, "the content shows"))
          << "exercise " << step.exercise;
      shown.push_back(after);
    }
    return shown;
  };
  const auto first = walk();
  ASSERT_EQ(first.size(), 4u);
  Coach::TearDown();
  Coach::SetUp();
  const auto second = walk();
  ASSERT_EQ(second.size(), 4u);
  const char* names[] = {"columns", "chains and counts", "pyramid, letter and count", "answer"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(first[i], second[i]) << names[i];
}

// A text fits when the system's layout of it in the font stays inside the
// rectangle.
void ExpectFits(HFONT font, const RECT& rect, const std::string& text, UINT format, const std::string& what) {
  const RECT r = testkit::TextBounds(font, rect, text, format);
  EXPECT_LE(r.bottom - r.top, rect.bottom - rect.top) << what << ": too high";
  EXPECT_LE(r.right - r.left, rect.right - rect.left) << what << ": too wide";
}

int Width(HFONT font, const std::string& text) {
  const RECT r = testkit::TextBounds(font, {0, 0, 2000, 100}, text, DT_SINGLELINE);
  return r.right - r.left;
}

TEST(DrillTexts, DescriptionPanelsFit) {
  Fonts fonts;
  for (const ExerciseFrame& frame :
       {cwiczenie_5::kFrame, cwiczenie_6::kFrame, cwiczenie_7::kFrame, cwiczenie_8::kFrame}) {
    const int n = frame.number;
    const std::string name = "exercise " + std::to_string(n);
    const RECT instructions = frame.instructions_rect;
    const std::string text =
        std::string(content::ExerciseInstructions[n - 1]) + content::ExerciseInstructionsEnd[n - 1];
    ExpectFits(fonts.description.get(), exercise_frame::TitleRect, content::ExerciseTitles[n - 1],
               DT_WORDBREAK, name + " title");
    ExpectFits(fonts.description.get(), exercise_frame::AimRect, content::ExerciseAims[n - 1], DT_WORDBREAK,
               name + " aim");
    ExpectFits(fonts.description.get(), instructions, text, DT_WORDBREAK, name + " instructions");
    // Exercise 6 keeps the foot of its panel for the exposure.
    if (n == 6) {
      EXPECT_LE(testkit::TextBounds(fonts.description.get(), instructions, text, DT_WORDBREAK).bottom,
                cwiczenie_6::ExposureRect.top);
    }
  }
}

TEST(DrillTexts, ContentFitsItsRectangles) {
  Fonts fonts;
  // The digits of Arial are all as wide: any chain of 50 is as wide as this.
  for (int c = 0; c < 3; ++c) {
    ExpectFits(fonts.chain.get(), cwiczenie_5::ChainRects[c], std::string(digit_chains::kLength, '0'),
               DT_SINGLELINE, "chain");
    ExpectFits(fonts.target.get(), cwiczenie_5::TargetRects[c], "000", DT_SINGLELINE, "target");
    ExpectFits(fonts.target.get(), cwiczenie_5::CountRects[c], "16", DT_SINGLELINE, "count");
  }
  // The pyramid in its widest letters keeps one line a row; the count of
  // all 119 letters fits too.
  for (char widest : {'m', 'w'}) {
    letter_pyramid::Pyramid p;
    CourseRandom random;
    letter_pyramid::Build(random, p);
    for (auto& row : p.grid)
      for (char& cell : row)
        if (cell >= 'a' && cell <= 'z') cell = widest;
    ExpectFits(fonts.pyramid.get(), cwiczenie_7::PyramidRect, std::string(&p.grid[0][0], sizeof p.grid),
               DT_CENTER | DT_WORDBREAK, std::string("pyramid of ") + widest);
    ExpectFits(fonts.pyramid.get(), cwiczenie_7::LetterRect, std::string(1, widest), DT_CENTER | DT_WORDBREAK,
               "letter");
  }
  ExpectFits(fonts.pyramid.get(), cwiczenie_7::CountRect, "119", DT_CENTER | DT_WORDBREAK, "count");
  // Exercise 6: every word on one line; the widest answer in its
  // rectangle; the blanks cover the widest word and the widest answer.
  int widest_word = 0;
  std::string widest;
  for (int i = 0; i < content::Words12Count; ++i) {
    const int w = Width(fonts.word.get(), content::Words12[i]);
    EXPECT_LE(w, cwiczenie_6::WordRect.right - cwiczenie_6::WordRect.left) << content::Words12[i];
    if (w > widest_word) widest_word = w;
    if (Width(fonts.answer.get(), content::Words12[i]) > Width(fonts.answer.get(), widest))
      widest = content::Words12[i];
  }
  std::string answer;
  for (int i = 0; i < 3; ++i) flashed_words::AppendToAnswer(answer, i, widest.c_str());
  const int answer_width = Width(fonts.answer.get(), answer);
  EXPECT_LE(answer_width, cwiczenie_6::AnswerRect.right - cwiczenie_6::AnswerRect.left) << answer;
  const int blank = Width(fonts.word.get(), cwiczenie_6::kBlank);
  EXPECT_GE(blank, widest_word);
  EXPECT_GE(blank, answer_width) << "the blanks that erase the answer";
  ExpectFits(fonts.description.get(), cwiczenie_6::ExposureRect, flashed_words::ExposureText(99999),
             DT_CENTER | DT_WORDBREAK, "exposure");
  // Exercise 8: a word of one piece stays within its column; a column of
  // 9 lines fits with its middle entry broken in two.
  const WordTable tables[] = {content::Words3, content::Words5, content::Words7, content::Words9,
                              content::Words12};
  for (WordTable table : tables)
    for (int i = 0; i < kTableWords; ++i)
      if (!std::strchr(table[i], ' ')) {
        EXPECT_LE(Width(fonts.column.get(), table[i]), cwiczenie_8::kColumnWidth) << table[i];
      }
  std::string middle = content::Words12[3];  // "coraz więcej"
  middle[middle.find(' ')] = '\n';
  const std::string column = std::string(content::Words3[0]) + "\n" + content::Words5[0] + "\n" +
                             content::Words7[0] + "\n" + content::Words9[1] + "\n" + middle + "\n" +
                             content::Words9[1] + "\n" + content::Words7[0] + "\n" + content::Words5[0] +
                             "\n" + content::Words3[0] + "\n";
  ExpectFits(fonts.column.get(), cwiczenie_8::ColumnRect(2), column, DT_CENTER | DT_WORDBREAK,
             "lower column");
}

}  // namespace
