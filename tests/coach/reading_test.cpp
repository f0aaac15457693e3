// The reading tests on the real course: chooser, timed reading, quiz and
// summary.
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "tests/coach/coach_fixture.h"
#include "coach_texts.h"
#include "framework/gdi.h"
#include "coach/reading_tests/reading_tests_layout.h"
#include "coach/shell/coach_screen.h"
#include "shared/screen_font.h"

namespace {

// The icons of the eight tests on the chooser.
constexpr const char* kTestIcons[8] = {"Sprawdzian_1", "Sprawdzian_2", "Sprawdzian_3", "Sprawdzian_4",
                                       "Sprawdzian_5", "Sprawdzian_6", "Sprawdzian_7", "Image10"};
// Where the reading copies the caption picture beside Start (no control's
// place), and a point on the background, clear of every control.
constexpr POINT kCaptionAt{182, 450}, kBackground{400, 40};

// The tests section up to the timed reading of test k.
class Reading : public Coach {
 protected:
  HWND OpenTest(int k) {
    ClickControl(menu_, "Sprawdziany");
    if (!WaitFor("Wybor_sprawdzianu_screen")) return nullptr;
    ClickControl(Window("Wybor_sprawdzianu_screen"), kTestIcons[k]);
    return WaitFor("Sprawdzian_screen") ? Window("Sprawdzian_screen") : nullptr;
  }
  // A click on Start; unless it ends the reading, waits for the next part.
  ::testing::AssertionResult Start(HWND reading, bool ends = false) {
    const auto before = Passage(reading);
    ClickControl(reading, "Start");
    if (ends) return ::testing::AssertionSuccess();
    return testkit::Eventually([&] { return Passage(reading) != before; }, "the next part shows");
  }
  // The pointer over the background: the caption under it goes out. True
  // once the caption of that state shows.
  ::testing::AssertionResult CaptionOut(HWND reading, TBitmap& caption) {
    if (!testkit::MoveMouse(reading, kBackground)) return ::testing::AssertionFailure() << "the move";
    return testkit::ShowsBitmap(reading, kCaptionAt, caption);
  }
  // The region of the passage, to tell one part from another.
  static std::vector<COLORREF> Passage(HWND w) {
    const auto px = testkit::Capture(w);
    std::vector<COLORREF> out;
    for (int y = 135; y < 540; y += 3)
      for (int x = 240; x < 780; x += 3) out.push_back(px.at(x, y));
    return out;
  }
};

TEST_F(Reading, ATestOfNPartsTakesNPlusOneClicks) {
  CoachBitmap dalej("dalej_big"), stop("Stop_big");
  struct Case {
    int test, parts;
  } cases[] = {{0, 3}, {2, 5}};
  for (const auto& c : cases) {
    HWND reading = OpenTest(c.test);
    ASSERT_NE(reading, nullptr) << "test " << c.test;
    for (int click = 1; click <= c.parts; ++click) {
      EXPECT_TRUE(Start(reading)) << "test " << c.test << ": click " << click << " shows the next part";
      TBitmap& caption = click < c.parts ? dalej.bitmap : stop.bitmap;
      EXPECT_TRUE(testkit::ShowsBitmap(reading, kCaptionAt, caption))
          << "test " << c.test << " click " << click;
      if (c.test == 0 && click == 1) testkit::SavePng(reading, testkit::ExeDir() + "coach_timed_reading.png");
    }
    EXPECT_TRUE(Shows("Sprawdzian_screen")) << "still reading before the last click";
    Start(reading, true);
    ASSERT_TRUE(WaitFor("Sprawdzian_zrozumienie_screen")) << "the click after the last part ends the reading";
    EXPECT_FALSE(Shows("Sprawdzian_screen"));
    ClickControl(Window("Sprawdzian_zrozumienie_screen"), "Back");  // to the chooser
    ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
    ClickControl(Window("Wybor_sprawdzianu_screen"), "Back");  // and to the menu
    ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("Wybor_sprawdzianu_screen"); }));
  }
}

// The pointer from test 6 straight on to test 7: the panel shows exactly
// what it shows for test 7 alone, and no digit of test 6's "1105" beside
// test 7's "628".
TEST_F(Reading, ThePanelOfTheChoosersNextTestIsThatTestsAlone) {
  ClickControl(menu_, "Sprawdziany");
  ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
  HWND chooser = Window("Wybor_sprawdzianu_screen");
  CoachBitmap lit6("Spr_big_7"), lit7("Spr_big_8");
  // The information panel: the title, the count and the parts.
  const RECT panel{reading_layout::kTestInfoTitleRect.left, reading_layout::kTestInfoTitleRect.top,
                   reading_layout::kTestInfoPartsRect.right, reading_layout::kTestInfoPartsRect.bottom};
  auto panel_of = [&](POINT icon, TBitmap& lit, POINT lit_at) {
    // The lit label is drawn after the panel: once it shows, so does the panel.
    EXPECT_TRUE(Hover(chooser, icon, [&] { return testkit::RegionShows(chooser, lit_at, lit); }));
    return Region(testkit::Capture(chooser), panel);
  };
  const auto plain = Region(testkit::Capture(chooser), panel);
  const POINT test6 = ControlOf(chooser, kTestIcons[6]), test7 = ControlOf(chooser, kTestIcons[7]);
  // Where the chooser copies the lit labels of tests 6 and 7.
  const POINT lit6_at{129, 454}, lit7_at{128, 524};
  const auto six = panel_of(test6, lit6.bitmap, lit6_at);
  EXPECT_TRUE(six != plain) << "test 6's panel";
  const auto seven_after_six = panel_of(test7, lit7.bitmap, lit7_at);
  // Over the background, and test 7 alone.
  ASSERT_TRUE(
      Hover(chooser, kBackground, [&] { return !testkit::RegionShows(chooser, lit7_at, lit7.bitmap); }));
  const auto seven = panel_of(test7, lit7.bitmap, lit7_at);
  EXPECT_TRUE(seven_after_six == seven) << "test 7 straight after test 6 shows what test 7 alone shows";
  testkit::SavePng(chooser, testkit::ExeDir() + "coach_test_chooser_panel.png");
}

// A double click is one click. On the label of "Test 7" in the chooser (test
// 6) it opens the timed reading, and its second press, on the Start button
// now under the pointer, starts nothing. On Start it shows part 0 alone: the
// five parts still take five clicks more.
TEST_F(Reading, ADoubleClickIsOneClickOnTheChooserAndOnStart) {
  CoachBitmap start("Start"), start_lit("Start_big"), dalej("dalej"), dalej_lit("dalej_big"),
      stop_lit("Stop_big");
  ClickControl(menu_, "Sprawdziany");
  ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
  // A point on test 6's label and on Start of the screen that it opens.
  RECT both;
  const RECT label = Bounds("TWybor_sprawdzianu_screen", "Image8"),
             start_button = Bounds("TSprawdzian_screen", "Start");
  ASSERT_TRUE(IntersectRect(&both, &label, &start_button));
  const POINT p{(both.left + both.right) / 2, (both.top + both.bottom) / 2};
  testkit::AwaitDoubleClickTime();
  const DWORD first = GetTickCount();
  testkit::ClickStamped(Window("Wybor_sprawdzianu_screen"), p.x, p.y, first);
  ASSERT_TRUE(WaitFor("Sprawdzian_screen"));
  HWND reading = Window("Sprawdzian_screen");
  const auto empty = Passage(reading);
  // The pointer lights Start first, so that what the press did shows once
  // the pointer leaves: the plain caption of the state it left.
  ASSERT_TRUE(Hover(reading, {p.x + 1, p.y},
                    [&] { return testkit::RegionShows(reading, kCaptionAt, start_lit.bitmap); }));
  // An activation draws the screen anew: the pointer still stands on Start.
  PostMessageA(reading, WM_ACTIVATE, WA_ACTIVE, 0);
  ASSERT_TRUE(testkit::AwaitIdle(reading));
  EXPECT_TRUE(testkit::ShowsBitmap(reading, kCaptionAt, start_lit.bitmap)) << "lit after an activation";
  testkit::ClickStamped(reading, p.x + 1, p.y, first + 150);
  EXPECT_TRUE(CaptionOut(reading, start.bitmap)) << "the reading waits for its Start";
  EXPECT_TRUE(testkit::Steadily(
      reading, [&] { return Passage(reading) == empty; }, "no part shown"));

  testkit::AwaitDoubleClickTime();
  const DWORD second = GetTickCount();
  testkit::ClickStamped(reading, p.x, p.y, second);
  ASSERT_TRUE(testkit::Eventually([&] { return Passage(reading) != empty; }, "part 0 shows"));
  const auto part0 = Passage(reading);
  testkit::ClickStamped(reading, p.x + 1, p.y, second + 150);
  EXPECT_TRUE(CaptionOut(reading, dalej.bitmap));
  EXPECT_TRUE(testkit::Steadily(
      reading, [&] { return Passage(reading) == part0; }, "the double click showed part 0 and no more"));

  // Single clicks: parts 1 to 4, the last with Stop, and then the quiz.
  for (int part = 1; part <= 4; ++part) {
    EXPECT_TRUE(Start(reading)) << "part " << part;
    EXPECT_TRUE(testkit::ShowsBitmap(reading, kCaptionAt, part == 4 ? stop_lit.bitmap : dalej_lit.bitmap))
        << "part " << part;
  }
  EXPECT_TRUE(Shows("Sprawdzian_screen"));
  Start(reading, true);
  EXPECT_TRUE(WaitFor("Sprawdzian_zrozumienie_screen"));
}

// Twenty minimises from outside on the summary, each restored: the summary
// comes back every time, and its Zamknij ends the course with exit code 0.
TEST_F(Reading, TwentyMinimisesFromOutsideOnTheSummaryEachComeBackToIt) {
  HWND reading = OpenTest(0);
  ASSERT_NE(reading, nullptr);
  for (int part = 0; part < 3; ++part) ASSERT_TRUE(Start(reading)) << "part " << part;
  Start(reading, true);
  ASSERT_TRUE(WaitFor("Sprawdzian_zrozumienie_screen"));
  ClickControl(Window("Sprawdzian_zrozumienie_screen"), "Start");  // "Sprawdź"
  ASSERT_TRUE(WaitFor("Podsumowanie_sprawdzianu_screen"));
  for (int pair = 1; pair <= 20; ++pair) {
    MinimiseFromOutside();
    ASSERT_TRUE(testkit::RunUntil([&] {
      return ScreenWidth() == 1024 && coach_->FindWindow("LumetraForm") == nullptr;
    })) << "minimise "
        << pair << ": " << coach_->Messages();
    Restore();
    ASSERT_TRUE(WaitFor("Podsumowanie_sprawdzianu_screen"))
        << "restore " << pair << ": " << coach_->Messages();
    ASSERT_EQ(ScreenWidth(), 800) << "restore " << pair;
  }
  EXPECT_TRUE(coach_->Messages().empty()) << coach_->Messages();
  ClickControl(Window("Podsumowanie_sprawdzianu_screen"), "Zamknij");
  EXPECT_EQ(coach_->WaitForExit(10000), 0);
}

TEST_F(Reading, MinimisingDuringAReadingAndRestoringKeepsThePart) {
  CoachBitmap dalej("dalej");
  HWND reading = OpenTest(1);
  ASSERT_NE(reading, nullptr);
  ASSERT_TRUE(Start(reading));
  ASSERT_TRUE(Start(reading));  // part 1 of 4
  const auto part = Passage(reading);
  reading = MinimiseAndRestore(reading);
  ASSERT_NE(reading, nullptr);
  EXPECT_TRUE(testkit::Eventually([&] { return Passage(reading) == part; }, "the same part again"));
  EXPECT_TRUE(testkit::ShowsBitmap(reading, kCaptionAt, dalej.bitmap));
  auto elapsed = [&] {
    const auto px = testkit::Capture(reading);
    std::vector<COLORREF> out;
    for (int y = 300; y < 330; ++y)
      for (int x = 10; x < 160; ++x) out.push_back(px.at(x, y));
    return out;
  };
  const auto shown_time = elapsed();
  EXPECT_TRUE(testkit::Eventually([&] { return elapsed() != shown_time; }, "the time still runs"));
  EXPECT_TRUE(Start(reading));
  EXPECT_TRUE(Start(reading));  // parts 2 and 3: the reading goes on where it was
  Start(reading, true);
  EXPECT_TRUE(WaitFor("Sprawdzian_zrozumienie_screen"));
}

// From the first click on, the elapsed time stands alone in its place: the
// rectangle shows exactly its text drawn on the page colour, with nothing
// left of the header's wider "0:00 sec" under it. Each text of the first ten
// seconds is rendered as the screen draws it, and the screen must show one
// of them.
TEST_F(Reading, TheElapsedTimeShowsAloneWhereTheHeaderSaidNotStarted) {
  const RECT r = reading_layout::kElapsedRect;
  testkit::Pixels page;
  page.width = r.right;
  page.height = r.bottom;
  page.data.assign(static_cast<size_t>(page.width) * page.height, kPageColour);
  GdiObject<HFONT> font(CreateScreenFont(reading_layout::kElapsedFont));
  std::map<std::vector<COLORREF>, std::string> alone;
  for (int tenths = 0; tenths < 100; ++tenths) {
    char text[32];
    std::snprintf(text, sizeof text, content::kElapsedFormat, tenths / 10.0);
    alone.emplace(testkit::RenderedRegion(page, r,
                                          [&](HDC dc) {
                                            ScopedSelect select(dc, font.get());
                                            SetBkColor(dc, kPageColour);
                                            SetBkMode(dc, OPAQUE);
                                            SetTextColor(dc, RGB(0, 0, 0));
                                            RECT in = r;
                                            DrawTextA(dc, text, -1, &in, 0);
                                          }),
                  text);
  }
  HWND reading = OpenTest(0);
  ASSERT_NE(reading, nullptr);
  Start(reading);
  std::vector<COLORREF> shown;
  EXPECT_TRUE(testkit::Eventually(
      [&] {
        shown = testkit::Region(testkit::Capture(reading), r);
        return alone.count(shown) > 0;
      },
      "the elapsed time alone on the page colour, within the first ten seconds",
      [&] {
        // How the last look differs from the text alone nearest to it.
        const std::pair<const std::vector<COLORREF>, std::string>* nearest = nullptr;
        size_t fewest = 0;
        for (const auto& entry : alone) {
          size_t n = 0;
          for (size_t i = 0; i < shown.size(); ++i) n += entry.first[i] != shown[i];
          if (!nearest || n < fewest) {
            nearest = &entry;
            fewest = n;
          }
        }
        return "nearest \"" + nearest->second +
               "\": " + testkit::PixelDifference(shown, nearest->first, r.right - r.left);
      }));
  testkit::SavePng(reading, testkit::ExeDir() + "coach_timed_reading_elapsed.png");
}

// The dark pixels of a rectangle of a capture: the ink of black text.
std::vector<bool> Ink(const testkit::Pixels& px, const RECT& r) {
  std::vector<bool> ink;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const COLORREF c = px.at(x, y);
      ink.push_back(GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110);
    }
  return ink;
}

// The ink of a text as the summary draws it: in its font, black, from the
// top left corner of the rectangle, on one line.
std::vector<bool> RenderedInk(const std::string& text, const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  TBitmap bitmap;
  bitmap.SetSize(w, h);
  HDC dc = bitmap.Canvas()->Handle();
  RECT all{0, 0, w, h};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  GdiObject<HFONT> font(CreateScreenFont(reading_layout::kSummaryFont));
  ScopedSelect select(dc, font.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextA(dc, text.c_str(), -1, &all, 0);
  return Ink(testkit::Capture(bitmap), all);
}

// Pixels of ink in one picture with no ink near them (one pixel around) in
// the other: the two ways of drawing the same text differ only at the edges
// of its strokes, which this does not count.
int Differences(const std::vector<bool>& a, const std::vector<bool>& b, int width) {
  const int height = static_cast<int>(a.size()) / width;
  auto inked_near = [&](const std::vector<bool>& v, int x, int y) {
    for (int j = std::max(0, y - 1); j <= std::min(height - 1, y + 1); ++j)
      for (int i = std::max(0, x - 1); i <= std::min(width - 1, x + 1); ++i)
        if (v[static_cast<size_t>(j) * width + i]) return true;
    return false;
  };
  int n = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      if ((a[i] && !inked_near(b, x, y)) || (b[i] && !inked_near(a, x, y))) ++n;
    }
  return n;
}

// Of the texts, the one whose rendering the screen's ink matches best, and
// how many pixels differ for it.
std::pair<std::string, int> BestMatch(const std::vector<bool>& shown, const std::set<std::string>& texts,
                                      const RECT& r) {
  std::pair<std::string, int> best{"", 1 << 30};
  for (const auto& t : texts) {
    const int d = Differences(shown, RenderedInk(t, r), r.right - r.left);
    if (d < best.second) best = {t, d};
  }
  return best;
}

TEST_F(Reading, TheSummaryMarksTheAnswersOfTheTestTakenAndShowsItsSpeed) {
  CoachBitmap ok("OK"), bad("BAD");
  const int mark_y[6] = {190, 228, 266, 303, 341, 378};
  struct Case {
    int test, words;
    const char* answers;  // the letter clicked for each question, in order
    bool marks[6];
    const char* percent;
  } cases[] = {
      {3, 702, "ABBBCC", {true, true, true, true, true, true}, "100.0 %"},
      {0, 573, "ABBBCC", {true, true, false, false, false, true}, "50.0 %"},  // test 0's key: ABAABC
      {0, 573, "", {false, false, false, false, false, false}, "0.0 %"},
  };
  for (const auto& c : cases) {
    const std::string what = "test " + std::to_string(c.test) + ", answers \"" + c.answers + "\"";
    HWND reading = OpenTest(c.test);
    ASSERT_NE(reading, nullptr) << what;
    // The reading time lies between the clicks as the test sent them and as
    // the screen showed their effect.
    testkit::MoveMouse(reading, ControlOf(reading, "Start"));
    const DWORD first_sent = timeGetTime();
    const auto empty = Passage(reading);
    testkit::Click(reading, ControlOf(reading, "Start"));
    ASSERT_TRUE(testkit::RunUntil([&] { return Passage(reading) != empty; }, 10000)) << what;
    const DWORD first_shown = timeGetTime();
    for (int click = 2; click <= 3; ++click) {
      testkit::RunFor(1000);  // on purpose: a reader's second
      ASSERT_TRUE(Start(reading)) << what << ": click " << click;
    }
    testkit::RunFor(1000);  // on purpose: the reader's last second
    const DWORD last_sent = timeGetTime();
    testkit::Click(reading, ControlOf(reading, "Start"));
    ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("Sprawdzian_screen"); }, 10000)) << what;
    const DWORD last_shown = timeGetTime();

    ASSERT_TRUE(WaitFor("Sprawdzian_zrozumienie_screen")) << what;
    HWND quiz = Window("Sprawdzian_zrozumienie_screen");
    // The letter of each question: "A1" ... "C6".
    for (int q = 0; c.answers[q]; ++q) ClickControl(quiz, (c.answers[q] + std::to_string(q + 1)).c_str());
    if (c.test == 3) testkit::SavePng(quiz, testkit::ExeDir() + "coach_quiz.png");
    ClickControl(quiz, "Start");  // "Sprawdź"
    ASSERT_TRUE(WaitFor("Podsumowanie_sprawdzianu_screen")) << what;
    HWND summary = Window("Podsumowanie_sprawdzianu_screen");
    // The speed: the words of the test chosen in a time between those bounds.
    std::set<std::string> speeds;
    char text[64];
    for (DWORD ms = last_sent - first_shown; ms <= last_shown - first_sent; ++ms) {
      std::snprintf(text, sizeof text, content::kSpeedFormat, c.words * 60.0 / (ms / 1000.0));
      speeds.insert(text);
    }
    // And the share of right answers, one of the seven texts there are.
    const std::set<std::string> percents = {"0.0 %",  "16.7 %", "33.3 %", "50.0 %",
                                            "66.7 %", "83.3 %", "100.0 %"};
    // The six marks and both numbers are drawn together: waited for
    // together, and each named when it is off.
    const testkit::Pixels ok_mark = testkit::Capture(ok.bitmap), bad_mark = testkit::Capture(bad.bitmap);
    std::string marks_off;
    std::pair<std::string, int> speed, percent;
    auto summary_shown = [&] {
      const testkit::Pixels shown = testkit::Capture(summary);
      marks_off.clear();
      for (int q = 0; q < 6; ++q) {
        const testkit::Pixels& mark = c.marks[q] ? ok_mark : bad_mark;
        if (Region(shown, {401, mark_y[q], 401 + mark.width, mark_y[q] + mark.height}) != mark.data)
          marks_off += " " + std::to_string(q + 1);
      }
      speed = BestMatch(Ink(shown, reading_layout::kSpeedRect), speeds, reading_layout::kSpeedRect);
      percent = BestMatch(Ink(shown, reading_layout::kPercentRect), percents, reading_layout::kPercentRect);
      return marks_off.empty() && speed.second <= 3 && percent.first == c.percent && percent.second <= 3;
    };
    if (!testkit::Eventually(summary_shown, "the summary"))
      testkit::SavePng(summary, testkit::ExeDir() + "coach_summary_off.png");
    EXPECT_EQ(marks_off, "") << what << ": the marks of these questions are off";
    EXPECT_LE(speed.second, 3) << what << ": the speed shown is none of " << c.words << " words in "
                               << last_sent - first_shown << " to " << last_shown - first_sent
                               << " ms (nearest " << speed.first << ")";
    EXPECT_EQ(percent.first, c.percent) << what << " (" << percent.second << " pixels off)";
    EXPECT_LE(percent.second, 3) << what;
    if (c.test == 3) testkit::SavePng(summary, testkit::ExeDir() + "coach_summary.png");

    ClickControl(summary, "Powrot");
    ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen")) << "the return leads to the chooser";
    ClickControl(Window("Wybor_sprawdzianu_screen"), "Back");
    ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("Wybor_sprawdzianu_screen"); }));
  }
}

}  // namespace
