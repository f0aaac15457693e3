// The reading tests on the real course: chooser, timed reading, quiz and
// summary.
#include "coach_fixture.h"

namespace {

// The tests section up to the timed reading of test k.
class Reading : public Coach {
 protected:
  HWND OpenTest(int k) {
    ClickOn(menu_, 336 + 38, 388 + 38);
    if (!WaitFor("Wybor_sprawdzianu_screen")) return nullptr;
    static const POINT icons[8] = {{165, 36}, {133, 99}, {109, 164}, {92, 231},
                                   {78, 300}, {69, 372}, {63, 442},  {62, 513}};
    ClickOn(Window("Wybor_sprawdzianu_screen"), icons[k].x + 30, icons[k].y + 30);
    return WaitFor("Sprawdzian_screen") ? Window("Sprawdzian_screen") : nullptr;
  }
  // A click on Start; unless it ends the reading, waits for the next part.
  void Start(HWND reading, bool ends = false) {
    const auto before = Passage(reading);
    ClickOn(reading, 150, 462);
    if (!ends) testkit::RunUntil([&] { return Passage(reading) != before; });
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
    const auto empty = Passage(reading);
    std::vector<COLORREF> previous = empty;
    for (int click = 1; click <= c.parts; ++click) {
      Start(reading);
      const auto shown = Passage(reading);
      EXPECT_NE(shown, previous) << "test " << c.test << ": click " << click << " shows the next part";
      previous = shown;
      TBitmap& caption = click < c.parts ? dalej.bitmap : stop.bitmap;
      EXPECT_TRUE(testkit::RegionShows(reading, 182, 450, caption))
          << "test " << c.test << " click " << click;
      if (c.test == 0 && click == 1) testkit::SavePng(reading, testkit::ExeDir() + "coach_timed_reading.png");
    }
    EXPECT_TRUE(Shows("Sprawdzian_screen")) << "still reading before the last click";
    Start(reading, true);
    ASSERT_TRUE(WaitFor("Sprawdzian_zrozumienie_screen")) << "the click after the last part ends the reading";
    EXPECT_FALSE(Shows("Sprawdzian_screen"));
    ClickOn(Window("Sprawdzian_zrozumienie_screen"), 30, 590);  // Back to the chooser
    ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
    ClickOn(Window("Wybor_sprawdzianu_screen"), 30, 590);  // and to the menu
    ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("Wybor_sprawdzianu_screen"); }));
  }
}

TEST_F(Reading, MinimisingDuringAReadingAndRestoringKeepsThePart) {
  CoachBitmap dalej("dalej");
  HWND reading = OpenTest(1);
  ASSERT_NE(reading, nullptr);
  Start(reading);
  Start(reading);  // part 1 of 4
  const auto part = Passage(reading);
  ClickOn(reading, 755, 18);
  ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024 && !Shows("Sprawdzian_screen"); }));
  testkit::RunFor(1000);
  Restore();
  ASSERT_TRUE(WaitFor("Sprawdzian_screen"));
  reading = Window("Sprawdzian_screen");
  testkit::RunFor(500);
  EXPECT_EQ(Passage(reading), part) << "the same part again";
  EXPECT_TRUE(testkit::RegionShows(reading, 182, 450, dalej.bitmap));
  auto elapsed = [&] {
    const auto px = testkit::Capture(reading);
    std::vector<COLORREF> out;
    for (int y = 300; y < 330; ++y)
      for (int x = 10; x < 160; ++x) out.push_back(px.at(x, y));
    return out;
  };
  const auto shown_time = elapsed();
  testkit::RunFor(700);
  EXPECT_NE(elapsed(), shown_time) << "the time still runs";
  Start(reading);
  Start(reading);  // parts 2 and 3: the reading goes on where it was
  Start(reading, true);
  EXPECT_TRUE(WaitFor("Sprawdzian_zrozumienie_screen"));
}

TEST_F(Reading, TheRoadOfOneTestFromChooserToSummaryAndBack) {
  CoachBitmap ok("OK"), bad("BAD");
  const int mark_y[6] = {190, 228, 266, 303, 341, 378};
  struct Case {
    std::vector<POINT> answers;  // letter boxes clicked on the quiz
    bool marks[6];               // the summary's marks against test 0's key ABAABC
  } cases[] = {
      {{{348, 203}, {669, 203}, {348, 373}}, {true, false, true, false, false, false}},  // A, C, A
      {{}, {false, false, false, false, false, false}},                                  // no answer
  };
  for (const auto& c : cases) {
    HWND reading = OpenTest(0);
    ASSERT_NE(reading, nullptr);
    for (int click = 0; click < 3; ++click) Start(reading);
    Start(reading, true);
    ASSERT_TRUE(WaitFor("Sprawdzian_zrozumienie_screen"));
    HWND quiz = Window("Sprawdzian_zrozumienie_screen");
    testkit::RunFor(300);
    for (POINT p : c.answers) ClickOn(quiz, p.x, p.y);
    if (!c.answers.empty()) testkit::SavePng(quiz, testkit::ExeDir() + "coach_quiz.png");
    ClickOn(quiz, 150, 462);  // "Sprawdź"
    ASSERT_TRUE(WaitFor("Podsumowanie_sprawdzianu_screen"));
    HWND summary = Window("Podsumowanie_sprawdzianu_screen");
    // Wait for all six marks, then name the ones that are off.
    auto mark_shown = [&](int q) {
      return testkit::RegionShows(summary, 401, mark_y[q], c.marks[q] ? ok.bitmap : bad.bitmap);
    };
    const bool all_shown = testkit::RunUntil([&] {
      for (int q = 0; q < 6; ++q)
        if (!mark_shown(q)) return false;
      return true;
    });
    if (!all_shown) testkit::SavePng(summary, testkit::ExeDir() + "coach_summary_off.png");
    for (int q = 0; q < 6; ++q)
      EXPECT_TRUE(mark_shown(q)) << (c.answers.empty() ? "no answer" : "answers A, C, A") << ": question "
                                 << q + 1;
    if (!c.answers.empty()) testkit::SavePng(summary, testkit::ExeDir() + "coach_summary.png");
    ClickOn(summary, 623, 433);  // return
    ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen")) << "the return leads to the chooser";
    ClickOn(Window("Wybor_sprawdzianu_screen"), 30, 590);
    ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("Wybor_sprawdzianu_screen"); }));
  }
}

}  // namespace
