// The course program as a user meets it: start-up, the main menu, the
// navigation between sections, minimising and restoring, closing, and the
// failure exits.
#include <cctype>
#include <fstream>
#include <iterator>

#include "tests/coach/coach_fixture.h"
#include "coach/shell/main_menu_layout.h"
#include "common_texts.h"
#include "shared/clock.h"

namespace {

// The menu's picture without its clock, which changes every second.
bool SamePictureButTheClock(const testkit::Pixels& a, const testkit::Pixels& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (!(x >= ClockRect.left && y >= ClockRect.top) && a.at(x, y) != b.at(x, y)) return false;
  return true;
}

TEST_F(Coach, StartsAfterItsSplashAt800x600AndClosesWithCodeZero) {
  EXPECT_TRUE(splash_seen_) << "the splash is shown while the screens are made";
  EXPECT_TRUE(testkit::Steadily(
      menu_, [&] { return !Shows("Intro"); }, "the splash is gone once the menu is there"));
  EXPECT_EQ(ScreenWidth(), 800);
  testkit::SavePng(menu_, testkit::ExeDir() + "coach_main_menu.png");
  ClickControl(menu_, "Zamknij");
  EXPECT_EQ(coach_->WaitForExit(10000), 0);
}

TEST_F(Coach, HoverDrawsTheSectionPictureOnceAndTheBackgroundWipesIt) {
  CoachBitmap lit("Wstep_big");
  ASSERT_EQ(lit.bitmap.Width(), 95);
  const testkit::Pixels before = testkit::Capture(menu_);
  const POINT icon = ControlOf(menu_, "Teoria");
  EXPECT_TRUE(Hover(menu_, icon, [&] {
    return testkit::RegionShows(menu_, main_menu_layout::kTheoryHoverAt, lit.bitmap);
  })) << "the theory icon lights";

  // Mark the picture, then move inside the same section (its label shares
  // the flag): nothing is drawn again.
  EXPECT_TRUE(KeepsMark(menu_, {250, 120}, {{icon.x + 5, icon.y + 7}, ControlOf(menu_, "Image1")}))
      << "the highlight was drawn again";

  EXPECT_TRUE(Hover(menu_, kMenuBackground, [&] {
    const testkit::Pixels after = testkit::Capture(menu_);
    return after.at(255, 125) == before.at(255, 125) && after.at(300, 150) == before.at(300, 150);
  })) << "crossing the background repaints the menu";
}

TEST_F(Coach, LabelAndIconRunTheSameSectionAndBackReturnsToTheMenu) {
  ASSERT_TRUE(testkit::MoveMouse(menu_, kMenuBackground));  // nothing lit
  const testkit::Pixels menu = testkit::Capture(menu_);
  ClickControl(menu_, "Image3");  // the tests label
  ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
  HWND chooser = Window("Wybor_sprawdzianu_screen");
  EXPECT_FALSE(IsWindowEnabled(menu_)) << "the menu takes no input under a screen of its section";
  testkit::SavePng(chooser, testkit::ExeDir() + "coach_test_chooser.png");
  ClickControl(chooser, "Back");
  ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("Wybor_sprawdzianu_screen"); }));
  // The section is over: the menu takes input again and shows its own
  // picture, with no trace of the screen or a highlight.
  EXPECT_TRUE(testkit::RunUntil([&] { return IsWindowEnabled(menu_); }));
  EXPECT_TRUE(testkit::RunUntil([&] { return SamePictureButTheClock(testkit::Capture(menu_), menu); }));
  EXPECT_TRUE(testkit::RunUntil([&] { return GetForegroundWindow() == menu_; }))
      << "the menu is the active window again, so that its keys reach it";

  ClickControl(menu_, "Sprawdziany");  // the tests icon
  ASSERT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
  chooser = Window("Wybor_sprawdzianu_screen");
  ClickControl(chooser, "Sprawdzian_1");  // test 0 leads to the timed reading
  ASSERT_TRUE(WaitFor("Sprawdzian_screen"));
  ClickControl(Window("Sprawdzian_screen"), "Back");  // Back to the chooser, not the menu
  EXPECT_TRUE(WaitFor("Wybor_sprawdzianu_screen"));
}

TEST_F(Coach, MinimisingAScreenAndRestoringReturnsToThatScreen) {
  ClickControl(menu_, "Teoria");
  ASSERT_TRUE(WaitFor("Teoria_spis_screen"));
  ClickControl(Window("Teoria_spis_screen"), "Minimalizuj");
  ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024; })) << "the desktop mode comes back";
  EXPECT_FALSE(Shows("Teoria_spis_screen"));
  EXPECT_FALSE(Shows("-"));
  Restore();
  ASSERT_TRUE(WaitFor("Teoria_spis_screen")) << "the same screen, without the menu's click";
  EXPECT_EQ(ScreenWidth(), 800);
  ClickControl(Window("Teoria_spis_screen"), "Minimalizuj");  // and again
  ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024; }));
  // It stays minimised: longer than the menu's start-up pause (on purpose
  // this long), no window of the course shows and the mode stays the
  // desktop's.
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 3500) {
    ASSERT_EQ(ScreenWidth(), 1024) << "after " << GetTickCount() - start << " ms";
    ASSERT_EQ(coach_->FindWindow("LumetraForm"), nullptr) << "after " << GetTickCount() - start << " ms";
    testkit::RunFor(100);
  }
  Restore();
  EXPECT_TRUE(WaitFor("Teoria_spis_screen")) << "and restoring shows the screen once more";
  EXPECT_EQ(ScreenWidth(), 800);
}

// A minimise from outside the course (its task-bar button, the system's
// keys, or the system's minimise sent to one of its windows: the shown
// screen, or the menu under it) does what the shown screen's Minimalizuj
// does: the desktop's mode and no window of the course while minimised; the
// restore (sent where the minimise went) shows that screen again at
// 800x600, above the menu and taking clicks, and its Zamknij ends the
// course with exit code 0.
TEST_F(Coach, AMinimiseFromOutsideIsTheShownScreensOwnOnEveryRoad) {
  struct Step {
    const char* on;  // the screen clicked
    const char* control;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
    const char* screen;
    bool minimalizuj_first;         // minimised and restored with its own button before
    const char* sent_to = nullptr;  // the window the commands go to; null: the application's
  } roads[] = {
      {"the main menu", {}, "-", false},
      {"the theory contents", {{"-", "Teoria"}}, "Teoria_spis_screen", false},
      {"the theory contents after its own Minimalizuj", {{"-", "Teoria"}}, "Teoria_spis_screen", true},
      {"exercise 9, shown by the menu of exercises 9-16",
       {{"-", "Cwiczenia"}, {"Wybor_zestawu_screen", "Zestaw9to16"}, {"Wybor_cwiczenia_2_screen", "Image4"}},
       "Cwiczenie_9plus_screen",
       false},
      {"the timed reading",
       {{"-", "Sprawdziany"}, {"Wybor_sprawdzianu_screen", "Sprawdzian_1"}},
       "Sprawdzian_screen",
       false},
      {"About", {{"-", "Image4"}}, "About_screen", false},
      {"the timed reading, through its own window",
       {{"-", "Sprawdziany"}, {"Wybor_sprawdzianu_screen", "Sprawdzian_1"}},
       "Sprawdzian_screen",
       false,
       "Sprawdzian_screen"},
      {"the theory contents, through the menu under it", {{"-", "Teoria"}}, "Teoria_spis_screen", false, "-"},
  };
  auto no_window_shown = [&] { return coach_->FindWindow("LumetraForm") == nullptr; };
  auto on_top = [&](const char* screen) {
    POINT centre{400, 300};
    HWND w = Window(screen);
    return w && GetAncestor(WindowFromPoint(centre), GA_ROOT) == w;
  };
  for (const auto& road : roads) {
    if (coach_ == nullptr) {
      StartCourse();
      if (HasFatalFailure()) return;
    }
    for (const auto& step : road.steps) {
      ASSERT_TRUE(WaitFor(step.on)) << road.what;
      ClickControl(Window(step.on), step.control);
    }
    ASSERT_TRUE(WaitFor(road.screen)) << road.what;
    if (road.minimalizuj_first) {
      ClickControl(Window(road.screen), "Minimalizuj");
      ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024 && no_window_shown(); })) << road.what;
      Restore();
      ASSERT_TRUE(WaitFor(road.screen)) << road.what;
    }
    const HWND target = road.sent_to ? Window(road.sent_to) : coach_->FindWindow("LumetraApplication");
    ASSERT_NE(target, nullptr) << road.what;
    PostMessageA(target, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024 && no_window_shown(); }))
        << road.what << ": the desktop's mode while minimised, at " << ScreenWidth();
    PostMessageA(target, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 800 && on_top(road.screen); }, 10000))
        << road.what << ": the same screen again, at " << ScreenWidth();
    ASSERT_TRUE(WaitFor(road.screen)) << road.what;
    ClickControl(Window(road.screen), "Zamknij");
    EXPECT_EQ(coach_->WaitForExit(10000), 0) << road.what;
    coach_.reset();
    ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr);
    testkit::RunUntil([] { return ScreenWidth() == 1024; });
  }
}

TEST_F(Coach, MinimisingTheMenuAndRestoringStartsNoSection) {
  ClickControl(menu_, "Minimalizuj");
  ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 1024 && !Shows("-"); }))
      << ScreenWidth() << " " << Shows("-") << " " << coach_->Messages() << " running " << coach_->Running();
  Restore();
  ASSERT_TRUE(testkit::RunUntil([&] { return ScreenWidth() == 800 && Shows("-"); }));
  std::string started;
  EXPECT_TRUE(testkit::Steadily(
      menu_,
      [&] {
        started.clear();
        for (const char* screen :
             {"Teoria_spis_screen", "Wybor_zestawu_screen", "Wybor_sprawdzianu_screen", "About_screen"})
          if (Shows(screen)) started += std::string(" ") + screen;
        return started.empty();
      },
      "no section starts", [&] { return "shown:" + started; }));
}

// Covers the clock from outside, as nothing in the course would; the
// reading back makes sure the cover is on the screen before the test goes on.
void CoverClock(HWND menu) {
  HDC dc = GetDC(menu);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &ClockRect, red);
  DeleteObject(red);
  ReleaseDC(menu, dc);
  testkit::PixelAt(menu, ClockRect.left, ClockRect.top);
}

WORD SecondNow() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return t.wSecond;
}

// Waits until a quarter of a second has passed in a new second: the course
// has drawn that second's time, and what follows fits in the rest of it.
void AtSecondStart() {
  SYSTEMTIME t;
  do {
    testkit::RunFor(5);
    GetLocalTime(&t);
  } while (t.wMilliseconds < 250 || t.wMilliseconds > 350);
}

// The menu's clock timer ticks a hundred times a second; the clock is drawn
// again when its text changes or the menu was painted over it, and a tick
// in between leaves the screen alone.
TEST_F(Coach, ClockIsDrawnWhenItsTextChangesOrTheMenuIsRepainted) {
  ASSERT_TRUE(testkit::RunUntil([&] { return ClockDigitPixels(testkit::Capture(menu_)) > 20; }))
      << "the clock shows";
  // Within one second: the covered clock stays covered...
  bool quiet = false;
  for (int attempt = 0; attempt < 3 && !quiet; ++attempt) {
    AtSecondStart();
    const WORD second = SecondNow();
    CoverClock(menu_);
    testkit::RunFor(300);  // on purpose: thirty ticks of the clock's timer
    const int digits = ClockDigitPixels(testkit::Capture(menu_));
    if (SecondNow() != second) continue;  // the machine was too slow for one second
    quiet = true;
    EXPECT_EQ(digits, 0) << "a tick drew the same time again";
  }
  EXPECT_TRUE(quiet);
  // ...until the time's text changes.
  EXPECT_TRUE(testkit::RunUntil([&] { return ClockDigitPixels(testkit::Capture(menu_)) > 20; }, 1500));

  // A repaint wipes the clock; a tick draws it back at once, same second.
  quiet = false;
  for (int attempt = 0; attempt < 3 && !quiet; ++attempt) {
    AtSecondStart();
    const WORD second = SecondNow();
    CoverClock(menu_);
    InvalidateRect(menu_, &ClockRect, FALSE);
    const bool back = testkit::RunUntil([&] { return ClockDigitPixels(testkit::Capture(menu_)) > 20; }, 400);
    if (SecondNow() != second) continue;
    quiet = true;
    EXPECT_TRUE(back) << "the repainted menu stayed without its clock";
  }
  EXPECT_TRUE(quiet);
}

// Alt+F4 on a screen of a section does what the screen's close button does.
TEST_F(Coach, AltF4OnAScreenEndsTheCourseWithCodeZero) {
  struct Case {
    const char* section;  // the section's icon on the menu
    const char* screen;
  } cases[] = {{"Teoria", "Teoria_spis_screen"}, {"Sprawdziany", "Wybor_sprawdzianu_screen"}};
  for (const auto& c : cases) {
    if (coach_ == nullptr) {
      StartCourse();
      if (HasFatalFailure()) return;
    }
    ClickControl(menu_, c.section);
    ASSERT_TRUE(WaitFor(c.screen));
    testkit::PressKeyWith(Window(c.screen), VK_MENU, VK_F4);
    EXPECT_EQ(coach_->WaitForExit(10000), 0) << c.screen;
    EXPECT_TRUE(testkit::RunUntil([] { return ScreenWidth() == 1024; })) << c.screen << ": the desktop mode";
    coach_.reset();
    ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr);
    testkit::RunUntil([] { return ScreenWidth() == 1024; });
  }
}

// A copy of the course whose bitmap resource `name` is stored under another
// name, so that loading it fails as a damaged program's would. The name in
// the resource directory (a counted UTF-16 string, in capitals) gets its
// last letter lowered by one, which keeps the directory's sort order.
std::string CourseWithoutBitmap(const std::string& name) {
  std::ifstream in(CoachPath(), std::ios::binary);
  std::string exe((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string counted(1, static_cast<char>(name.size()));
  counted += '\0';
  for (char c : name) {
    counted += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    counted += '\0';
  }
  const size_t at = exe.find(counted);
  if (at == std::string::npos || exe.find(counted, at + 1) != std::string::npos) return {};
  --exe[at + counted.size() - 2];
  const std::string copy = testkit::ExeDir() + "coach_without_" + name + ".exe";
  std::ofstream(copy, std::ios::binary) << exe;
  return copy;
}

// The program has shown exactly these messages (one a line), once the texts
// of its boxes have been read.
::testing::AssertionResult ShowsMessages(const testkit::Program& program, const std::string& messages) {
  return testkit::Eventually([&] { return program.Messages() == messages; },
                             "the messages \"" + messages + "\"",
                             [&] { return "\"" + program.Messages() + "\""; });
}

// A picture that cannot be loaded ends the course with its message, once
// the user has read it, with exit code 0 and the desktop's mode.
TEST(BrokenCourse, AMissingPictureEndsTheCourseWithItsMessageAndCodeZero) {
  if (EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "needs the default desktop";
  const struct {
    const char* bitmap;
    const char* whose;
  } cases[] = {{"Wstep_big", "the main menu's"},
               {"Spr_big_1", "the test chooser's"},
               {"rozdzialy7do9_big", "the theory contents'"},
               {"N1", "the theory reader's first"},
               {"18_big", "the theory reader's last"},
               {"rozdzial_3_big", "the contents of chapters 1-3's"},
               {"Zestaw9to16_big", "the set chooser's"},
               {"Cw_12_big", "the menu of exercises 9-16's"},
               {"Rysuj_big", "an exercise screen's"},
               {"Stop_big", "a number table's"}};
  for (const auto& c : cases) {
    const std::string exe = CourseWithoutBitmap(c.bitmap);
    ASSERT_FALSE(exe.empty()) << "a copy of the course without " << c.bitmap;
    {
      testkit::Program coach(exe);
      HWND box = nullptr;
      ASSERT_TRUE(
          testkit::RunUntil([&] { return (box = testkit::FindMessageBox(coach.id())) != nullptr; }, 30000))
          << c.whose << " picture: running " << coach.Running();
      EXPECT_TRUE(ShowsMessages(coach, std::string(content::kLoadFailed) + "\n")) << c.whose << " picture";
      testkit::RunFor(300);  // on purpose: the course does not end by itself meanwhile
      EXPECT_TRUE(coach.Running()) << c.whose << " picture: the box waits for the user";
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      EXPECT_EQ(coach.WaitForExit(10000), 0) << c.whose << " picture";
      EXPECT_TRUE(testkit::RunUntil([] { return ScreenWidth() == 1024; })) << c.whose << " picture";
    }
    ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr);
    DeleteFileA(exe.c_str());
  }
}

// Without DirectDraw (its library missing or disabled) the course starts
// and tells the user so, in a box that waits for the user, then ends with
// code 0. The box is saved for a look at its caption.
TEST(BrokenCourse, WithoutDirectDrawTheCourseSaysSoAndEndsWithCodeZero) {
  if (EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "needs the default desktop";
  const testkit::ProgramWithout without_ddraw(CoachPath(), "ddraw");
  testkit::Program coach(without_ddraw.path());
  HWND box = nullptr;
  ASSERT_TRUE(
      testkit::RunUntil([&] { return (box = testkit::FindMessageBox(coach.id())) != nullptr; }, 30000))
      << "running " << coach.Running() << ", exit code " << coach.WaitForExit(0);
  EXPECT_TRUE(ShowsMessages(coach, std::string(content::kDirectDrawFailed) + "\n"));
  testkit::Responds(box);
  testkit::SavePng(testkit::CaptureScreenOf(box, true), testkit::ExeDir() + "coach_without_directdraw.png");
  EXPECT_TRUE(coach.Running()) << "the box waits for the user";
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(coach.WaitForExit(10000), 0);
}

// On a desktop that cannot show 800x600 the course ends with its message.
TEST(SmallDesktop, RefusedModeEndsTheCourseWithItsMessageAndCodeZero) {
  if (!EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "runs on the small X screen only";
  testkit::Program coach(CoachPath());
  HWND box = nullptr;
  ASSERT_TRUE(testkit::RunUntil([&] { return !coach.Messages().empty(); }, 30000)) << coach.Running();
  ASSERT_TRUE(testkit::RunUntil([&] { return (box = testkit::FindMessageBox(coach.id())) != nullptr; }))
      << coach.Messages();
  EXPECT_TRUE(coach.Running()) << "the box waits for the user";
  EXPECT_EQ(coach.Messages(), std::string(content::kModeRefused) + "\n");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(coach.WaitForExit(10000), 0);
}

}  // namespace
