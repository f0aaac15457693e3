// The course program as a user meets it: start-up, the main menu, the
// navigation between sections, minimising and restoring, the refused mode.
#include "coach_fixture.h"

namespace {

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

// The clock in the menu's corner (ClockRect of the course).
const RECT kClock{704, 583, 799, 599};

// Black pixels of the clock's digits: the picture under it has none.
int ClockDigitPixels(HWND menu) {
  const testkit::Pixels px = testkit::Capture(menu);
  int n = 0;
  for (int y = kClock.top; y < kClock.bottom; ++y)
    for (int x = kClock.left; x < kClock.right; ++x) n += px.at(x, y) == RGB(0, 0, 0);
  return n;
}

// Covers the clock from outside, as nothing in the course would; the
// reading back makes sure the cover is on the screen before the test goes on.
void CoverClock(HWND menu) {
  HDC dc = GetDC(menu);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &kClock, red);
  DeleteObject(red);
  ReleaseDC(menu, dc);
  testkit::PixelAt(menu, kClock.left, kClock.top);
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
  ASSERT_GT(ClockDigitPixels(menu_), 20) << "the clock shows";
  // Within one second: the covered clock stays covered...
  bool quiet = false;
  for (int attempt = 0; attempt < 3 && !quiet; ++attempt) {
    AtSecondStart();
    const WORD second = SecondNow();
    CoverClock(menu_);
    testkit::RunFor(300);
    const int digits = ClockDigitPixels(menu_);
    if (SecondNow() != second) continue;  // the machine was too slow for one second
    quiet = true;
    EXPECT_EQ(digits, 0) << "a tick drew the same time again";
  }
  EXPECT_TRUE(quiet);
  // ...until the time's text changes.
  EXPECT_TRUE(testkit::RunUntil([&] { return ClockDigitPixels(menu_) > 20; }, 1500));

  // A repaint wipes the clock; a tick draws it back at once, same second.
  quiet = false;
  for (int attempt = 0; attempt < 3 && !quiet; ++attempt) {
    AtSecondStart();
    const WORD second = SecondNow();
    CoverClock(menu_);
    InvalidateRect(menu_, &kClock, FALSE);
    const bool back = testkit::RunUntil([&] { return ClockDigitPixels(menu_) > 20; }, 400);
    if (SecondNow() != second) continue;
    quiet = true;
    EXPECT_TRUE(back) << "the repainted menu stayed without its clock";
  }
  EXPECT_TRUE(quiet);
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
