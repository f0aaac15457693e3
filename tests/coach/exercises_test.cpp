// The exercise section on the real course: the set chooser, the two
// exercise menus, the frame of the exercise screens, the digit pyramids and
// the number tables; and the fit of the section's texts in the screens'
// own fonts and rectangles.
//
// What a screen draws is compared with what the system's text drawing
// makes of the expected texts in the screen's own font, over the screen as
// it was captured before.
#include "tests/coach/exercises_fixture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "framework/input_receipt.h"

namespace {

// ---- the expected content --------------------------------------------------

// The first pyramids and tables of a run, and those after them, as the
// course's generator makes them.
struct Content {
  CourseRandom random;
  digit_pyramid::PairGrid pair;
  digit_pyramid::FullGrid full;
  char cells[schulte_table::kMaxCells][3];
  int used[schulte_table::kMaxCells];
  void NextPairPyramid() {
    digit_pyramid::BuildPairPyramid(random, pair);
    digit_pyramid::PutPairLineFeeds(pair);
  }
  void NextFullPyramid() { digit_pyramid::BuildFullPyramid(random, full); }
  void NextTable(int n) { schulte_table::BuildTable(random, n, cells, used); }
};

// Points that are no control's place, chosen on purpose.
// On the background of every screen of the section, clear of its controls.
constexpr POINT kBackground{300, 300};
// On the background of an exercise screen, below its Start button.
constexpr POINT kBelowStart{300, 540};
// The place of an exercise screen's caption picture beside Start.
constexpr RECT kRegionOfCaption{exercise_frame::CaptionAt.x, exercise_frame::CaptionAt.y,
                                exercise_frame::CaptionAt.x + exercise_frame::CaptionWidth,
                                exercise_frame::CaptionAt.y + exercise_frame::CaptionHeight};
// Points inside pictures that a hover copies (the lit label of set 2, of
// menu position 4, the caption beside Start): a mark painted there from
// outside stays until the picture is copied again.
constexpr POINT kInLitSet2{set_chooser::HoverAt[1].x + 14, set_chooser::HoverAt[1].y + 5};
constexpr POINT kInLitLabel4{exercise_menu::HoverAt[3].x + 10, exercise_menu::HoverAt[3].y + 7};
constexpr POINT kInCaption{exercise_frame::CaptionAt.x + 8, exercise_frame::CaptionAt.y + 2};

class Exercises : public ExerciseSection {
 protected:
  // Waits until the rectangle shows what `want` shows there. When it does
  // not, both pictures are kept beside the test.
  ::testing::AssertionResult Shows(HWND w, const testkit::Pixels& want, const RECT& r) {
    testkit::Pixels shown;
    auto result = testkit::Eventually(
        [&] { return Differences(shown = testkit::Capture(w), want, r) == 0; },
        "the screen shows the picture wanted",
        [&] { return testkit::PixelDifference(Region(shown, r), Region(want, r), r.right - r.left); });
    if (!result) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      testkit::SavePng(shown, testkit::ExeDir() + "off_" + name + "_shown.png");
      testkit::SavePng(want, testkit::ExeDir() + "off_" + name + "_wanted.png");
    }
    return result;
  }
  using ExerciseSection::Shows;
  // The rectangle shows what `want` shows there, and still does a moment
  // later, once the program has handled all it was given.
  ::testing::AssertionResult Keeps(HWND w, const testkit::Pixels& want, const RECT& r) {
    testkit::Pixels shown;
    return testkit::Steadily(
        w, [&] { return Differences(shown = testkit::Capture(w), want, r) == 0; },
        "the screen keeps the picture wanted",
        [&] { return testkit::PixelDifference(Region(shown, r), Region(want, r), r.right - r.left); });
  }
  // The pointer to p, and the rectangle shows `want`, or the picture shows
  // at `at`.
  using ExerciseSection::Hover;
  ::testing::AssertionResult Hover(HWND w, POINT p, const testkit::Pixels& want, const RECT& r) {
    if (!testkit::MoveMouse(w, p)) return ::testing::AssertionFailure() << "the move was not handled";
    return Shows(w, want, r);
  }
  ::testing::AssertionResult HoverShows(HWND w, POINT p, TBitmap& picture, POINT at) {
    if (!testkit::MoveMouse(w, p)) return ::testing::AssertionFailure() << "the move was not handled";
    return testkit::ShowsBitmap(w, at, picture);
  }
  void ClickAt(HWND w, POINT p) { ClickOn(w, p); }
};

// ---- the set chooser and the menus ------------------------------------------

constexpr RECT kWhole{0, 0, 800, 580};  // the screen above the bottom bar and its clock

// The longest time in which the thread of the course's window `w` answered no
// message from before `show` (the click that leads to a pause) on: a pause of
// the course's one thread. A second thread watches from before the click,
// so that a loaded machine cannot let the pause pass before the watch
// begins, until one pause has lasted `enough_ms` or for 15 seconds at most.
// (A wait for one answer alone can end early: the course looks at its
// messages just before it pauses.)
DWORD LongestPause(HWND w, DWORD enough_ms, const std::function<void()>& show) {
  DWORD longest = 0;
  std::atomic<bool> watching{false};
  std::thread watcher([&] {
    const DWORD start = GetTickCount();
    DWORD last_answer = start;
    while (longest < enough_ms && GetTickCount() - start < 15000) {
      DWORD_PTR result = 0;
      const bool answered = SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, 20, &result);
      // Counted whether the call timed out or came back only after the
      // pause: a loaded system may let a short time-out run long.
      const DWORD now = GetTickCount();
      if (watching) longest = std::max(longest, now - last_answer);
      if (answered) {
        last_answer = now;
        watching = true;
        Sleep(5);
      }
    }
    watching = true;
  });
  // A new thread may start late on a loaded machine: the click waits until
  // the watcher has had its first answer.
  while (!watching) Sleep(1);
  show();
  watcher.join();
  return longest;
}

TEST_F(Exercises, TheChooserLightsASetOnceFromIconOrLabelAndItsPanelFollows) {
  CoachBitmap lit1("Zestaw1to8_big"), lit2("Zestaw9to16_big");
  ASSERT_EQ(lit1.bitmap.Width(), 87);
  ASSERT_EQ(lit1.bitmap.Height(), 42);
  HWND chooser = OpenChooser();
  ASSERT_NE(chooser, nullptr);
  const auto before = testkit::Capture(chooser);

  const auto set1 = Rendered(before, [&](HDC dc) {
    DrawBitmap(dc, lit1.bitmap, set_chooser::HoverAt[0]);
    DrawSetInfo(dc, 0);
  });
  EXPECT_TRUE(Hover(chooser, SetIcon(0), set1, kWhole)) << "set 1 lit with its panel";
  testkit::SavePng(chooser, testkit::ExeDir() + "coach_set_chooser.png");

  // Straight to the other set: both stay lit, and its panel takes the
  // place of the first's, on the background picture as set 2 alone has it.
  std::vector<RECT> panel = {set_chooser::NumberRect};
  for (int i = 0; i < 8; ++i) panel.push_back(set_chooser::NameRect(i));
  for (int j = 0; j < 5; ++j) panel.push_back(set_chooser::LineRect(j));
  const auto set2_after_1 = Rendered(Restored(set1, before, panel), [&](HDC dc) {
    DrawBitmap(dc, lit2.bitmap, set_chooser::HoverAt[1]);
    DrawSetInfo(dc, 1);
  });
  EXPECT_TRUE(Hover(chooser, SetLabel(1), set2_after_1, kWhole)) << "both sets lit";

  // The icon shares its label's flag: nothing is drawn again, panel included.
  EXPECT_TRUE(KeepsMark(chooser, kInLitSet2, {SetIcon(1), SetLabel(1)})) << "the highlight was drawn again";

  // The background wipes both highlights and the panel.
  EXPECT_TRUE(Hover(chooser, kBackground, before, kWhole));
}

TEST_F(Exercises, SetsAndExercisesOpenFromIconAndLabelAndBackReturnsWithTheChoosersPause) {
  struct Case {
    POINT at;
    const char* opens;
  } sets[] = {{SetIcon(0), "Wybor_cwiczenia_screen"},
              {SetLabel(0), "Wybor_cwiczenia_screen"},
              {SetIcon(1), "Wybor_cwiczenia_2_screen"},
              {SetLabel(1), "Wybor_cwiczenia_2_screen"}};
  HWND chooser = OpenChooser();
  ASSERT_NE(chooser, nullptr);
  for (const auto& c : sets) {
    ClickAt(chooser, c.at);
    HWND menu = Open(c.opens);
    ASSERT_NE(menu, nullptr) << c.opens;
    EXPECT_TRUE(testkit::Steadily(
        menu, [&] { return !Shows("Wybor_zestawu_screen"); }, "the chooser is hidden"));
    // Back to the chooser, which holds still for half a second.
    EXPECT_GE(LongestPause(chooser, 400, [&] { testkit::Click(menu, ControlOf(menu, "Back")); }), 400u)
        << "the chooser holds still after Back";
    ASSERT_TRUE(testkit::RunUntil([&] { return Shows("Wybor_zestawu_screen"); }, 10000));
    chooser = Window("Wybor_zestawu_screen");
    ASSERT_TRUE(testkit::AwaitIdle(chooser));
  }

  // Every icon and label of the menu of exercises 1-8 opens its exercise,
  // and Back leads to the menu again.
  ClickAt(chooser, SetIcon(0));
  HWND menu = Open("Wybor_cwiczenia_screen");
  ASSERT_NE(menu, nullptr);
  for (int k = 0; k < 8; ++k) {
    for (POINT p : {MenuIcon(0, k), MenuLabel(0, k)}) {
      ClickAt(menu, p);
      HWND exercise = Open(ExerciseScreen(k + 1).c_str());
      ASSERT_NE(exercise, nullptr) << "position " << k + 1 << " at " << p.x << "," << p.y;
      ClickControl(exercise, "Back");
      menu = Open("Wybor_cwiczenia_screen");
      ASSERT_NE(menu, nullptr) << "Back from exercise " << k + 1;
    }
  }
  ClickControl(menu, "Back");
  ASSERT_NE(Open("Wybor_zestawu_screen"), nullptr);
  ClickControl(Window("Wybor_zestawu_screen"), "Back");
  EXPECT_TRUE(testkit::RunUntil([&] { return !Shows("Wybor_zestawu_screen") && Shows("-"); }));
}

TEST_F(Exercises, TheMenuLightsAnExerciseOnceAndBackLeavesItUnlitUntilTheBackgroundIsCrossed) {
  HWND menu = OpenMenu(0);
  ASSERT_NE(menu, nullptr);
  const auto before = testkit::Capture(menu);
  CoachBitmap lit3("Cw_3_big"), lit4("Cw_4_big");
  ASSERT_EQ(lit3.bitmap.Width(), 75);
  ASSERT_EQ(lit3.bitmap.Height(), 52);

  const auto three = Rendered(before, [&](HDC dc) {
    DrawBitmap(dc, lit3.bitmap, exercise_menu::HoverAt[2]);
    DrawExerciseInfo(dc, 3);
  });
  EXPECT_TRUE(Hover(menu, MenuLabel(0, 2), three, kWhole)) << "exercise 3 lit with its texts";
  testkit::SavePng(menu, testkit::ExeDir() + "coach_exercise_menu.png");

  // Straight on: both lit, and exercise 4's texts in the place of 3's, on
  // the background picture as 4 alone has them.
  const std::vector<RECT> panel = {exercise_menu::TitleRect, exercise_menu::AimRect,
                                   exercise_menu::InstructionsRect};
  const auto four_after_three = Rendered(Restored(three, before, panel), [&](HDC dc) {
    DrawBitmap(dc, lit4.bitmap, exercise_menu::HoverAt[3]);
    DrawExerciseInfo(dc, 4);
  });
  EXPECT_TRUE(Hover(menu, MenuIcon(0, 3), four_after_three, kWhole)) << "3 and 4 lit";

  EXPECT_TRUE(KeepsMark(menu, kInLitLabel4, {MenuLabel(0, 3), MenuIcon(0, 3)}))
      << "the highlight was drawn again";
  EXPECT_TRUE(Hover(menu, kBackground, before, kWhole));

  // Back from exercise 4: the menu again, at once; position 4 lights only
  // after the pointer has crossed the background.
  ASSERT_TRUE(HoverShows(menu, MenuIcon(0, 3), lit4.bitmap, exercise_menu::HoverAt[3]));
  ClickAt(menu, MenuIcon(0, 3));
  HWND exercise = Open("Cwiczenie_4_screen");
  ASSERT_NE(exercise, nullptr);
  testkit::Click(exercise, ControlOf(exercise, "Back"));
  ASSERT_TRUE(testkit::RunUntil([&] { return Shows("Wybor_cwiczenia_screen"); }, 10000));
  menu = Window("Wybor_cwiczenia_screen");
  ASSERT_TRUE(testkit::MoveMouse(menu, MenuIcon(0, 3)));
  EXPECT_TRUE(testkit::Steadily(
      menu, [&] { return !testkit::RegionShows(menu, exercise_menu::HoverAt[3], lit4.bitmap); },
      "not lit again without crossing the background"));
  EXPECT_TRUE(Hover(menu, kBackground,
                    [&] { return !testkit::RegionShows(menu, exercise_menu::HoverAt[3], lit4.bitmap); }));
  EXPECT_TRUE(HoverShows(menu, MenuIcon(0, 3), lit4.bitmap, exercise_menu::HoverAt[3]));
}

TEST_F(Exercises, TheMenuOfExercises9To16ShowsTheirScreenItselfAndTheLoopGoesOnFromThere) {
  HWND menu = OpenMenu(1);
  ASSERT_NE(menu, nullptr);
  CoachBitmap lit9("Cw_9_big"), lit16("Cw_16_big");
  EXPECT_TRUE(HoverShows(menu, MenuLabel(1, 0), lit9.bitmap, exercise_menu::HoverAt[0]));
  const auto before = testkit::Capture(menu);
  // Exercise 16's texts take the place of exercise 9's, on the background
  // picture.
  const auto sixteen =
      Rendered(Restored(before, Background("Wybor_cwiczenia_2_screen"),
                        {exercise_menu::TitleRect, exercise_menu::AimRect, exercise_menu::InstructionsRect}),
               [&](HDC dc) {
                 DrawBitmap(dc, lit16.bitmap, exercise_menu::HoverAt[7]);
                 DrawExerciseInfo(dc, 16);
               });
  EXPECT_TRUE(Hover(menu, MenuIcon(1, 7), sixteen, kWhole)) << "exercise 16's texts in the place of 9's";

  for (POINT p : {MenuIcon(1, 0), MenuLabel(1, 7)}) {
    // Back: the loop shows the menu again, with its half-second pause.
    ClickAt(menu, p);
    HWND exercise = Open("Cwiczenie_9plus_screen");
    ASSERT_NE(exercise, nullptr);
    EXPECT_TRUE(Shows("Wybor_cwiczenia_2_screen")) << "the menu stays open beneath";
    EXPECT_GE(LongestPause(menu, 400, [&] { testkit::Click(exercise, ControlOf(exercise, "Back")); }), 400u)
        << "the menu of exercises 9-16 holds still";
    ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("Cwiczenie_9plus_screen"); }));
    ASSERT_TRUE(testkit::RunUntil([&] { return Shows("Wybor_cwiczenia_2_screen"); }, 10000));
    menu = Window("Wybor_cwiczenia_2_screen");
    ASSERT_TRUE(testkit::AwaitIdle(menu));
  }

  // Minimised on the exercise, restored: the exercise again, and its Back
  // leads to the menu through the loop.
  ClickAt(menu, MenuIcon(1, 2));
  HWND exercise = Open("Cwiczenie_9plus_screen");
  ASSERT_NE(exercise, nullptr);
  exercise = MinimiseAndRestore(exercise);
  ASSERT_NE(exercise, nullptr) << "restored on the exercise";
  EXPECT_TRUE(testkit::Steadily(
      exercise, [&] { return !Shows("Wybor_cwiczenia_2_screen"); }, "the menu is not shown"));
  ClickControl(exercise, "Back");
  EXPECT_NE(Open("Wybor_cwiczenia_2_screen"), nullptr);
}

// Minimising any screen of the section and restoring the course shows that
// screen again, without passing through the chooser.
TEST_F(Exercises, MinimisingAndRestoringReturnsToEachScreenOfTheSection) {
  struct Case {
    std::string screen;
    std::function<HWND()> open;
  } cases[] = {
      {"Wybor_zestawu_screen", [&] { return OpenChooser(); }},
      {"Wybor_cwiczenia_screen", [&] { return OpenMenu(0); }},
      {"Wybor_cwiczenia_2_screen", [&] { return OpenMenu(1); }},
      {ExerciseScreen(5), [&] { return OpenExercise(5); }},
      {ExerciseScreen(6), [&] { return OpenExercise(6); }},
      {ExerciseScreen(7), [&] { return OpenExercise(7); }},
      {ExerciseScreen(8), [&] { return OpenExercise(8); }},
  };
  for (auto& c : cases) {
    HWND w = c.open();
    ASSERT_NE(w, nullptr) << c.screen;
    w = MinimiseAndRestore(w);
    ASSERT_NE(w, nullptr) << c.screen << " is shown again";
    EXPECT_EQ(ScreenWidth(), 800);
    std::string also_shown;
    EXPECT_TRUE(testkit::Steadily(
        w,
        [&] {
          also_shown.clear();
          for (const char* other :
               {"Wybor_zestawu_screen", "Wybor_cwiczenia_screen", "Wybor_cwiczenia_2_screen"})
            if (c.screen != other && Shows(other)) also_shown += std::string(" ") + other;
          return also_shown.empty();
        },
        "no other screen of the section is shown", [&] { return "shown:" + also_shown; }))
        << c.screen;
    // Back to the main menu, screen by screen.
    const char* const section[] = {
        "Wybor_zestawu_screen", "Wybor_cwiczenia_screen", "Wybor_cwiczenia_2_screen", "Cwiczenie_5_screen",
        "Cwiczenie_6_screen",   "Cwiczenie_7_screen",     "Cwiczenie_8_screen"};
    auto shown_screen = [&]() -> HWND {
      for (const char* s : section)
        if (Shows(s)) return Window(s);
      return nullptr;
    };
    for (int step = 0; step < 4; ++step) {
      HWND shown = shown_screen();
      if (!shown) break;
      ASSERT_TRUE(testkit::AwaitIdle(shown));
      ClickControl(shown, "Back");
      // Back shows the screen before, or ends the section at the menu.
      testkit::RunUntil([&] { return !IsWindowVisible(shown) && (shown_screen() || IsWindowEnabled(menu_)); },
                        10000);
    }
    for (const char* s : section) ASSERT_FALSE(Shows(s)) << c.screen << ": still on " << s;
  }
}

// What the X screen shows of `w` while the course handles the click at
// `click` on `from` that shows it (the screen pauses before the handler
// ends). The test owns the clock: the course's thread is held while the
// test looks and between its looks, and goes on only for a moment after
// each, so that the handler, its pause included, cannot end between two
// looks however slowly this side looks (the pause runs out meanwhile, as
// it would). A look counts from when the screen is shown until the course
// has come back to its queue, the handler over. The pointer stands at the
// click's point before: the click itself moves nothing, so that no report
// of a move comes in after the handler.
std::vector<testkit::Pixels> PicturesDuringTheClick(HWND w, HWND from, POINT click) {
  std::vector<testkit::Pixels> seen;
  if (!testkit::MoveMouse(from, click)) return seen;
  DWORD pid = 0;
  HANDLE course = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(w, &pid));
  if (!course) return seen;
  testkit::SendClick(from, click);
  SuspendThread(course);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 30000) {
    const auto receipt = input_receipt::Read(pid);
    const bool handling = receipt && receipt->taken != receipt->handled;
    if (IsWindowVisible(w)) {
      if (!handling) break;
      seen.push_back(testkit::CaptureScreenOf(w));
    }
    ResumeThread(course);
    Sleep(1);
    SuspendThread(course);
  }
  ResumeThread(course);
  CloseHandle(course);
  return seen;
}

// The half-second pauses show what was drawn before them: a screenshot of
// the X screen, taken from this process while the course holds still in
// the handler that shows the screen, shows the screen as it is once the
// pause is over, and the clock, drawn last before the pause (its time
// goes on meanwhile, so it is looked at for digits).
TEST_F(Exercises, WhatIsDrawnBeforeAPauseIsOnTheScreenDuringIt) {
  struct Case {
    const char* screen;
    POINT click;  // on the screen before it
  } cases[] = {{"Wybor_zestawu_screen", Centre("TMain_menu_screen", "Cwiczenia")},
               {"Wybor_cwiczenia_2_screen", SetIcon(1)}};
  HWND from = menu_;
  for (const auto& c : cases) {
    // Every screen exists, hidden, from start-up: it is watched from the click on.
    HWND w = coach_->FindWindow("LumetraForm", c.screen, true);
    ASSERT_NE(w, nullptr) << c.screen;
    const auto seen = PicturesDuringTheClick(w, from, c.click);
    ASSERT_TRUE(testkit::RunUntil([&] { return Shows(c.screen); }, 10000)) << c.screen;
    ASSERT_TRUE(testkit::MoveMouse(w, kBackground));  // no hover once the pause is over
    testkit::Pixels after;
    ASSERT_TRUE(testkit::Eventually(
        [&] { return Differences(after = testkit::CaptureScreenOf(w), testkit::Capture(w), kWhole) == 0; },
        "the screen shows the window there"));
    ASSERT_GT(ClockDigitPixels(after), 0) << c.screen << ": the clock shows a time once the pause is over";
    if (!seen.empty()) testkit::SavePng(seen.back(), testkit::ExeDir() + "coach_pause_" + c.screen + ".png");
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                            [&](const testkit::Pixels& look) {
                              return Differences(look, after, kWhole) == 0 && ClockDigitPixels(look) > 0;
                            }))
        << c.screen << ": what was drawn before the pause is not on the screen during it; " << seen.size()
        << " looks while the course showed it"
        << (seen.empty() ? std::string()
                         : ", the last with " + std::to_string(Differences(seen.back(), after, kWhole)) +
                               " pixels stale and " + std::to_string(ClockDigitPixels(seen.back())) +
                               " of the clock's digits");
    from = w;
  }
}

// ---- the exercise screens ---------------------------------------------------

constexpr RECT kPanel{0, 96, 162, 432};

TEST_F(Exercises, TheFirstPairPyramidOfARunAndTheFrameAroundIt) {
  CoachBitmap rysuj("Rysuj"), rysuj_lit("Rysuj_big");
  Content content;
  content.NextPairPyramid();
  ASSERT_EQ(std::string(&content.pair[0][19], 5), "02067");
  ASSERT_EQ(std::string(&content.pair[1][18], 7), "55 9 81");
  ASSERT_EQ(std::string(&content.pair[2][17], 9), "92  5  91");
  const RECT area = pair_pyramid::ContentRect;

  HWND screen = OpenExercise(1);
  ASSERT_NE(screen, nullptr);
  // Before any Start: the description panel and no content.
  const auto background = Background("Cwiczenie_1_screen");
  const auto described = Rendered(background, [&](HDC dc) { DrawDescription(dc, 1); });
  EXPECT_TRUE(Shows(screen, described, kPanel)) << "the description panel";
  EXPECT_TRUE(Keeps(screen, background, area)) << "no content before Start";
  const auto empty = testkit::Capture(screen);

  // The caption lights once over Start or its caption, and goes back over
  // the background.
  EXPECT_TRUE(HoverShows(screen, StartOf(screen), rysuj_lit.bitmap, exercise_frame::CaptionAt));
  EXPECT_TRUE(KeepsMark(screen, kInCaption, {ControlOf(screen, "Image2"), StartOf(screen)}))
      << "the lit caption was copied again";
  EXPECT_TRUE(HoverShows(screen, kBelowStart, rysuj.bitmap, exercise_frame::CaptionAt));

  ClickOn(screen, StartOf(screen));
  const auto first = Rendered(empty, [&](HDC dc) { DrawPairPyramid(dc, content.pair); });
  EXPECT_TRUE(Shows(screen, first, area)) << "the first pyramid";
  EXPECT_TRUE(testkit::ShowsBitmap(screen, exercise_frame::CaptionAt, rysuj_lit.bitmap))
      << "clicked: the lit caption";
  testkit::SavePng(screen, testkit::ExeDir() + "coach_pair_pyramid.png");

  // Minimised and restored: the same pyramid, the normal caption.
  screen = MinimiseAndRestore(screen);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shows(screen, first, area)) << "the first pyramid after restoring";
  EXPECT_TRUE(testkit::ShowsBitmap(screen, exercise_frame::CaptionAt, rysuj.bitmap));

  // The caption does what Start does: the next pyramid, 455 values on.
  content.NextPairPyramid();
  ClickControl(screen, "Image2");
  const auto second = Rendered(empty, [&](HDC dc) { DrawPairPyramid(dc, content.pair); });
  EXPECT_TRUE(Shows(screen, second, area)) << "the second pyramid";

  // Back and again: the empty frame until Start.
  ClickControl(screen, "Back");
  HWND menu = Open("Wybor_cwiczenia_screen");
  ASSERT_NE(menu, nullptr);
  ClickAt(menu, MenuIcon(0, 0));
  screen = Open(ExerciseScreen(1).c_str());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Keeps(screen, empty, area)) << "no content after Back";
}

TEST_F(Exercises, TheFirstFullPyramidOfARunComesBackAfterRestoring) {
  Content content;
  content.NextFullPyramid();
  ASSERT_EQ(std::string(&content.full[0][17], 1), "0");
  ASSERT_EQ(std::string(&content.full[1][16], 3), "2 0");
  ASSERT_EQ(std::string(&content.full[2][15], 5), "6 7 5");
  HWND screen = OpenExercise(2);
  ASSERT_NE(screen, nullptr);
  const auto empty = testkit::Capture(screen);
  ClickOn(screen, StartOf(screen));
  const auto first = Rendered(empty, [&](HDC dc) { DrawFullPyramid(dc, content.full); });
  EXPECT_TRUE(Shows(screen, first, full_pyramid::ContentRect)) << "the first full pyramid";
  screen = MinimiseAndRestore(screen);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shows(screen, first, full_pyramid::ContentRect)) << "the first full pyramid after restoring";
  EXPECT_TRUE(Keeps(screen, empty, kRegionOfCaption)) << "a redraw leaves the background's own caption";
}

// Reads the stopwatch's display back: each time it can show, from 0.0 on,
// drawn over the empty screen, compared with what the screen shows.
class StopwatchReader {
 public:
  StopwatchReader(const testkit::Pixels& empty, int tenths) {
    for (int t = 0; t <= tenths; ++t) {
      char text[20];
      schulte_table::FormatSeconds(text, sizeof text, t * 100.0);
      shows_.push_back(
          RenderedRegion(empty, schulte_screen::StopwatchRect, [&](HDC dc) { DrawStopwatch(dc, text); }));
    }
  }
  // The tenths shown now; -1 when the display shows none of them.
  int Tenths(HWND w) const {
    const auto shown = Region(testkit::Capture(w), schulte_screen::StopwatchRect);
    for (size_t t = 0; t < shows_.size(); ++t)
      if (shows_[t] == shown) return static_cast<int>(t);
    return -1;
  }

 private:
  std::vector<std::vector<COLORREF>> shows_;
};

TEST_F(Exercises, TheFirst5x5TableOfARunAndItsStopwatch) {
  CoachBitmap start_lit("Start_big"), stop_lit("Stop_big"), stop("Stop");

  const int first[25] = {6,  8,  16, 7,  18, 21, 24, 2,  5,  9, 22, 11, 13,
                         14, 23, 20, 17, 15, 10, 3,  19, 12, 1, 25, 4};
  char cells[25][3];
  for (int k = 0; k < 25; ++k) std::snprintf(cells[k], 3, "%d", first[k]);
  const RECT table = TableRect(5, schulte_table::kLeft5);

  HWND screen = OpenExercise(3);
  ASSERT_NE(screen, nullptr);
  const auto empty = testkit::Capture(screen);
  const StopwatchReader stopwatch(empty, 200);
  ClickOn(screen, StartOf(screen));
  EXPECT_TRUE(
      Shows(screen, Rendered(empty, [&](HDC dc) { DrawTable(dc, cells, 5, schulte_table::kLeft5); }), table))
      << "the first table";
  // The pointer is still on it: lit, once the system has handed the move on.
  EXPECT_TRUE(HoverShows(screen, StartOf(screen), stop_lit.bitmap, exercise_frame::CaptionAt))
      << "Start became Stop";
  // An activation repaints the screen: the pointer still on Start, the
  // caption stays lit.
  PostMessageA(screen, WM_ACTIVATE, WA_ACTIVE, 0);
  ASSERT_TRUE(testkit::AwaitIdle(screen));
  EXPECT_TRUE(testkit::ShowsBitmap(screen, exercise_frame::CaptionAt, stop_lit.bitmap))
      << "lit after an activation";
  // While it runs, the hover swaps the Stop pictures.
  EXPECT_TRUE(HoverShows(screen, kBelowStart, stop.bitmap, exercise_frame::CaptionAt));
  EXPECT_TRUE(HoverShows(screen, StartOf(screen), stop_lit.bitmap, exercise_frame::CaptionAt));

  // The stopwatch runs in tenths of seconds.
  int tenths = -1;
  auto shows_tenths = [&] { return "shows " + std::to_string(tenths); };
  EXPECT_TRUE(testkit::Eventually([&] { return (tenths = stopwatch.Tenths(screen)) >= 8; },
                                  "the stopwatch reaches 0.8 s", shows_tenths));
  testkit::SavePng(screen, testkit::ExeDir() + "coach_table_5x5.png");
  const int earlier = tenths;
  EXPECT_TRUE(testkit::Eventually([&] { return (tenths = stopwatch.Tenths(screen)) > earlier; },
                                  "the time goes on", shows_tenths));

  // Stop: the table and the last time stay.
  ClickOn(screen, StartOf(screen));
  EXPECT_TRUE(testkit::ShowsBitmap(screen, exercise_frame::CaptionAt, start_lit.bitmap));
  const auto stopped = testkit::Capture(screen);
  EXPECT_TRUE(Keeps(screen, stopped, schulte_screen::StopwatchRect)) << "the time stands after Stop";
  EXPECT_GE(stopwatch.Tenths(screen), 0) << "and a time is shown";
  EXPECT_TRUE(Keeps(screen, stopped, table)) << "the table stays";

  // Start again: the next table of the sequence, the time from zero.
  Content content;
  content.NextTable(25);
  content.NextTable(25);
  // A stopwatch that starts from zero never shows more than the time since
  // the click (and a tenth for its rounding), however late it is read.
  auto from_zero_since = [&](DWORD clicked) {
    return testkit::RunUntil([&] {
      tenths = stopwatch.Tenths(screen);
      return tenths >= 0 && static_cast<DWORD>(tenths) * 100 <= GetTickCount() - clicked + 100;
    });
  };
  DWORD clicked = GetTickCount();
  ClickOn(screen, StartOf(screen));
  EXPECT_TRUE(Shows(screen,
                    Rendered(empty, [&](HDC dc) { DrawTable(dc, content.cells, 5, schulte_table::kLeft5); }),
                    table))
      << "the second table";
  EXPECT_TRUE(from_zero_since(clicked)) << "the time from zero after the new Start; shows " << tenths;

  // Minimised while running, then restored: no table, no time, the Start
  // caption; the next Start begins afresh.
  screen = MinimiseAndRestore(screen);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Keeps(screen, empty, table)) << "no table after restoring";
  EXPECT_TRUE(Keeps(screen, empty, schulte_screen::StopwatchRect)) << "no time after restoring";
  EXPECT_TRUE(Keeps(screen, empty, kRegionOfCaption)) << "the background's own Start caption";
  content.NextTable(25);
  clicked = GetTickCount();
  ClickOn(screen, StartOf(screen));
  EXPECT_TRUE(Shows(screen,
                    Rendered(empty, [&](HDC dc) { DrawTable(dc, content.cells, 5, schulte_table::kLeft5); }),
                    table))
      << "the third table";
  EXPECT_TRUE(from_zero_since(clicked)) << "the stopwatch from zero after restoring; shows " << tenths;
}

TEST_F(Exercises, TheFirst6x6TableOfARun) {
  Content content;
  content.NextTable(36);
  const int begins[6] = {23, 3, 11, 29, 26, 28};
  for (int k = 0; k < 6; ++k) ASSERT_EQ(std::atoi(content.cells[k]), begins[k]);
  HWND screen = OpenExercise(4);
  ASSERT_NE(screen, nullptr);
  const auto empty = testkit::Capture(screen);
  ClickControl(screen, "Image2");  // the caption starts it too
  EXPECT_TRUE(Shows(screen,
                    Rendered(empty, [&](HDC dc) { DrawTable(dc, content.cells, 6, schulte_table::kLeft6); }),
                    TableRect(6, schulte_table::kLeft6)))
      << "the first 6x6 table";
  // Back sets Idle on this exercise: the next visit shows no table.
  ClickControl(screen, "Back");
  ClickAt(Open("Wybor_cwiczenia_screen"), MenuIcon(0, 3));
  screen = Open(ExerciseScreen(4).c_str());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Keeps(screen, empty, TableRect(6, schulte_table::kLeft6))) << "no table";
}

// ---- the fit of the texts ---------------------------------------------------

// A text fits when the system's layout of it in the font stays inside the
// rectangle.
void ExpectFits(HFONT font, const RECT& rect, const std::string& text, UINT format, const std::string& what) {
  const RECT r = testkit::TextBounds(font, rect, text, format);
  EXPECT_LE(r.bottom - r.top, rect.bottom - rect.top) << what << ": too high";
  EXPECT_LE(r.right - r.left, rect.right - rect.left) << what << ": too wide";
}

TEST(ExerciseTexts, DescriptionPanelsOfTheExerciseScreensFit) {
  Font font(kDescriptionFont);
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "exercise " + std::to_string(n);
    ExpectFits(font.get(), exercise_frame::TitleRect, content::ExerciseTitles[n - 1], DT_WORDBREAK,
               name + " title");
    ExpectFits(font.get(), exercise_frame::AimRect, content::ExerciseAims[n - 1], DT_WORDBREAK,
               name + " aim");
    ExpectFits(font.get(), exercise_frame::InstructionsRect,
               std::string(content::ExerciseInstructions[n - 1]) + content::ExerciseInstructionsEnd[n - 1],
               DT_WORDBREAK, name + " instructions");
  }
}

TEST(ExerciseTexts, TheMenusInfoPanelsAndTheChoosersPanelFit) {
  Font info(exercise_menu::kInfoFont), set_info(set_chooser::kSetInfoFont);
  for (int n = 1; n <= 16; ++n) {
    const std::string name = "exercise " + std::to_string(n);
    ExpectFits(info.get(), exercise_menu::TitleRect, content::ExerciseTitles[n - 1], DT_WORDBREAK,
               name + " title");
    ExpectFits(info.get(), exercise_menu::AimRect, content::ExerciseAims[n - 1], DT_WORDBREAK, name + " aim");
    ExpectFits(info.get(), exercise_menu::InstructionsRect, content::ExerciseInstructions[n - 1],
               DT_WORDBREAK, name + " instructions");
    ExpectFits(set_info.get(), set_chooser::NameRect((n - 1) % 8), content::ExerciseTitles[n - 1],
               DT_CENTER | DT_WORDBREAK, name + " name in its set");
  }
  for (int j = 0; j < 10; ++j)
    ExpectFits(set_info.get(), set_chooser::LineRect(j % 5), content::SetDescriptionLines[j], DT_WORDBREAK,
               "set description line " + std::to_string(j + 1));
  for (const char* number : content::SetNumbers)
    ExpectFits(set_info.get(), set_chooser::NumberRect, number, DT_CENTER | DT_WORDBREAK, "set number");
}

TEST(ExerciseTexts, PyramidsTablesAndStopwatchFitWithTheirWidestDigits) {
  Font pair_font(pair_pyramid::kContentFont), full_font(full_pyramid::kContentFont),
      cell(schulte_screen::kCellFont), stopwatch(schulte_screen::kStopwatchFont);
  for (char d = '0'; d <= '9'; ++d) {
    // Every cell that holds a digit holds this one.
    CourseRandom random;
    digit_pyramid::PairGrid pair;
    digit_pyramid::BuildPairPyramid(random, pair);
    digit_pyramid::PutPairLineFeeds(pair);
    for (auto& row : pair)
      for (char& c : row)
        if (c >= '0' && c <= '9') c = d;
    digit_pyramid::FullGrid full;
    digit_pyramid::BuildFullPyramid(random, full);
    for (auto& row : full)
      for (char& c : row)
        if (c >= '0' && c <= '9') c = d;
    // Each line of a fitting pyramid stays one line: its height is the
    // number of rows.
    const std::string digit(1, d);
    ExpectFits(pair_font.get(), pair_pyramid::ContentRect, std::string(&pair[0][0], sizeof pair),
               DT_CENTER | DT_WORDBREAK, "pair pyramid of " + digit);
    ExpectFits(full_font.get(), full_pyramid::ContentRect, std::string(&full[0][0], sizeof full),
               DT_CENTER | DT_WORDBREAK, "full pyramid of " + digit);
    const RECT one = {0, 0, 1000, 1000};
    const RECT line = testkit::TextBounds(pair_font.get(), one, "0", 0);
    const RECT all = testkit::TextBounds(pair_font.get(), pair_pyramid::ContentRect,
                                         std::string(&pair[0][0], sizeof pair), DT_CENTER | DT_WORDBREAK);
    EXPECT_EQ(all.bottom - all.top, digit_pyramid::kPairRows * (line.bottom - line.top)) << digit;
    ExpectFits(cell.get(), schulte_screen::CellRect(0, 6, schulte_table::kLeft6), digit + digit, DT_CENTER,
               "cell " + digit + digit);
  }
  ExpectFits(stopwatch.get(), schulte_screen::StopwatchRect, "9999.9", DT_CENTER, "the stopwatch");
}

}  // namespace
