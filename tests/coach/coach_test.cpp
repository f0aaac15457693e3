// The course program as a user meets it: started as a process of its own on
// the Wine desktop, driven with real mouse input, read back as pixels.
#include <gtest/gtest.h>

#include <string>

#include "graphics.h"
#include "testkit/testkit.h"

namespace {

std::string CoachPath() {
  return testkit::ExeDir() + COACH_EXE;
}

bool EnvIs(const char* name, const char* value) {
  char buf[32] = {};
  return GetEnvironmentVariableA(name, buf, sizeof buf) > 0 && std::string(buf) == value;
}

int ScreenWidth() {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  return static_cast<int>(mode.dmPelsWidth);
}

// A bitmap resource of the course program.
struct CoachBitmap {
  explicit CoachBitmap(const char* name) {
    module = LoadLibraryExA(CoachPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    bitmap.SetHandle(LoadBitmapA(module, name));
  }
  ~CoachBitmap() { FreeLibrary(module); }
  HMODULE module;
  TBitmap bitmap;
};

// The course, started and shown: its main menu is on the screen.
class Coach : public ::testing::Test {
 protected:
  void SetUp() override {
    if (EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "needs the default desktop";
    ASSERT_EQ(ScreenWidth(), 1024) << "the desktop's own mode";
    coach_ = std::make_unique<testkit::Program>(CoachPath());
    ASSERT_TRUE(coach_->Running());
    splash_seen_ = testkit::RunUntil([&] { return Window("Intro") != nullptr; }, 20000);
    ASSERT_TRUE(
        testkit::RunUntil([&] { return (menu_ = Window("-")) != nullptr && ScreenWidth() == 800; }, 30000));
    testkit::RunFor(300);
  }
  HWND Window(const char* caption) const { return coach_->FindWindow("LumetraForm", caption); }
  bool Shows(const char* caption) const { return Window(caption) != nullptr; }
  bool WaitFor(const char* caption) {
    return testkit::RunUntil([&] { return Shows(caption); }, 10000) && testkit::Settled(Window(caption));
  }
  // A click, with time for the screen to handle it.
  void ClickOn(HWND w, int x, int y) {
    testkit::Click(w, x, y);
    testkit::RunFor(200);
  }
  void Restore() {
    HWND app = coach_->FindWindow("LumetraApplication");
    ASSERT_NE(app, nullptr);
    PostMessageA(app, WM_SYSCOMMAND, SC_RESTORE, 0);
  }
  // A course that was ended from outside leaves its mode behind: the next
  // one would take it for the desktop's.
  void TearDown() override {
    coach_.reset();
    ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr);
    testkit::RunUntil([] { return ScreenWidth() == 1024; });
  }
  std::unique_ptr<testkit::Program> coach_;
  HWND menu_ = nullptr;
  bool splash_seen_ = false;
};

TEST_F(Coach, StartsAfterItsSplashAt800x600AndClosesWithCodeZero) {
  EXPECT_TRUE(splash_seen_) << "the splash is shown while the screens are made";
  EXPECT_FALSE(Shows("Intro")) << "and gone once the menu is there";
  EXPECT_EQ(ScreenWidth(), 800);
  testkit::SavePng(menu_, testkit::ExeDir() + "coach_main_menu.png");
  testkit::Click(menu_, 781, 18);  // Zamknij
  EXPECT_EQ(coach_->WaitForExit(10000), 0);
}

TEST_F(Coach, HoverDrawsTheSectionPictureOnceAndTheBackgroundWipesIt) {
  CoachBitmap lit("Wstep_big");
  ASSERT_EQ(lit.bitmap.Width(), 95);
  const testkit::Pixels before = testkit::Capture(menu_);
  testkit::MoveMouse(menu_, 380, 170);  // the theory icon
  EXPECT_TRUE(testkit::RunUntil([&] { return testkit::RegionShows(menu_, 241, 111, lit.bitmap); }));

  // Mark the picture, then move inside the same section: nothing is drawn again.
  HDC dc = GetDC(menu_);
  RECT mark{250, 120, 260, 130};
  FillRect(dc, &mark, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  GdiFlush();
  ReleaseDC(menu_, dc);
  testkit::MoveMouse(menu_, 390, 180);
  testkit::MoveMouse(menu_, 280, 140);  // its label shares the flag
  testkit::RunFor(200);
  EXPECT_EQ(testkit::PixelAt(menu_, 255, 125), RGB(0, 0, 0)) << "the highlight was drawn again";

  testkit::MoveMouse(menu_, 60, 400);  // the background
  testkit::RunUntil([&] { return testkit::PixelAt(menu_, 255, 125) == before.at(255, 125); });
  const testkit::Pixels after = testkit::Capture(menu_);
  EXPECT_EQ(after.at(255, 125), before.at(255, 125)) << "crossing the background repaints the menu";
  EXPECT_EQ(after.at(300, 150), before.at(300, 150));
}

TEST_F(Coach, LabelAndIconRunTheSameSectionAndBackReturnsToTheMenu) {
  ClickOn(menu_, 231 + 48, 437 + 24);  // the tests label
  ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
  HWND chooser = Window("Wybor_sprawdzianu_screen");
  testkit::SavePng(chooser, testkit::ExeDir() + "coach_test_chooser.png");
  ClickOn(chooser, 30, 590);  // Back
  ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("Wybor_sprawdzianu_screen"); }));
  EXPECT_TRUE(Shows("-"));

  ClickOn(menu_, 336 + 38, 388 + 38);  // the tests icon
  ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
  chooser = Window("Wybor_sprawdzianu_screen");
  ClickOn(chooser, 165 + 30, 36 + 30);  // test 0 leads to the timed reading
  ASSERT_TRUE(WaitFor("Sprawdzian_screen"));
  ClickOn(Window("Sprawdzian_screen"), 30, 590);  // Back to the chooser, not the menu
  EXPECT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
}

TEST_F(Coach, MinimisingAScreenAndRestoringReturnsToThatScreen) {
  ClickOn(menu_, 347 + 38, 135 + 38);  // theory
  ASSERT_TRUE(WaitFor("Teoria_spis_screen"));
  ClickOn(Window("Teoria_spis_screen"), 755, 18);  // Minimalizuj
  ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024; })) << "the desktop mode comes back";
  EXPECT_FALSE(Shows("Teoria_spis_screen"));
  EXPECT_FALSE(Shows("-"));
  Restore();
  ASSERT_TRUE(WaitFor("Teoria_spis_screen")) << "the same screen, without the menu's click";
  EXPECT_EQ(ScreenWidth(), 800);
  ClickOn(Window("Teoria_spis_screen"), 755, 18);  // and again
  EXPECT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024; }));
}

TEST_F(Coach, MinimisingTheMenuAndRestoringStartsNoSection) {
  ClickOn(menu_, 755, 18);
  ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024 && !Shows("-"); }))
      << ScreenWidth() << " " << Shows("-") << " " << coach_->Messages() << " running " << coach_->Running();
  Restore();
  ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 800 && Shows("-"); }));
  testkit::RunFor(500);
  for (const char* screen :
       {"Teoria_spis_screen", "Wybor_zestawu_screen", "Wybor_sprawdzianu_screen", "About_screen"})
    EXPECT_FALSE(Shows(screen)) << screen;
}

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

// On a desktop that cannot show 800x600 the course ends with its message.
TEST(SmallDesktop, RefusedModeEndsTheCourseWithItsMessageAndCodeZero) {
  if (!EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "runs on the small X screen only";
  testkit::Program coach(CoachPath(), "Small");
  HWND box = nullptr;
  ASSERT_TRUE(testkit::RunUntil([&] { return !coach.Messages().empty(); }, 30000)) << coach.Running();
  ASSERT_TRUE(testkit::RunUntil([&] {
    return (box = testkit::FindMessageBox(coach.id(), "Small")) != nullptr;
  })) << coach.Messages();
  EXPECT_TRUE(coach.Running()) << "the box waits for the user";
  EXPECT_EQ(coach.Messages(),
            "Nie mo\xbfna ustawi\xe6 \xbf\xb9"
            "danego trybu graficznego!\n");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(coach.WaitForExit(10000), 0);
}

}  // namespace
