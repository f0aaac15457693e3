// What the screen tests of the course share: the course started as a
// process of its own on the Wine desktop, driven with real mouse input and
// read back as pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "framework/graphics.h"
#include "framework/testkit/testkit.h"
#include "shared/clock.h"

inline std::string CoachPath() {
  return testkit::ExeDir() + COACH_EXE;
}

// The course's stored layouts, as the course builds its screens from them.
inline const testkit::Layouts& CoachLayouts() {
  static const testkit::Layouts layouts(CoachPath());
  return layouts;
}

inline bool EnvIs(const char* name, const char* value) {
  char buf[32] = {};
  return GetEnvironmentVariableA(name, buf, sizeof buf) > 0 && std::string(buf) == value;
}

inline int ScreenWidth() {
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

// A point on the main menu's background, clear of every control.
constexpr POINT kMenuBackground{60, 400};

// Black pixels in the clock's corner: the digits of the time (the picture
// and the bar under them have none).
inline int ClockDigitPixels(const testkit::Pixels& px) {
  int n = 0;
  for (int y = ClockRect.top; y < ClockRect.bottom; ++y)
    for (int x = ClockRect.left; x < ClockRect.right; ++x) n += px.at(x, y) == RGB(0, 0, 0);
  return n;
}

// The course, started and shown: its main menu is on the screen.
class Coach : public ::testing::Test {
 protected:
  void SetUp() override {
    if (EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "needs the default desktop";
    StartCourse();
  }
  // Starts the course (again, for a test that ended the one before) and
  // waits for its main menu at 800x600.
  void StartCourse() {
    // The first test of a lane just started on a loaded machine has been
    // seen to find another mode at first: it waits for the desktop's own.
    ASSERT_TRUE(testkit::RunUntil([] { return ScreenWidth() == 1024; }, 60000))
        << "the desktop's own mode: " << ScreenWidth();
    // The pointer on the menu's background, wherever the test before left
    // it: the menu comes up with nothing lit.
    SetCursorPos(kMenuBackground.x, kMenuBackground.y);
    coach_ = std::make_unique<testkit::Program>(ExePath());
    ASSERT_TRUE(coach_->Running());
    splash_seen_ = testkit::RunUntil([&] { return Window("Intro") != nullptr; }, 20000);
    ASSERT_TRUE(
        testkit::RunUntil([&] { return (menu_ = Window("-")) != nullptr && ScreenWidth() == 800; }, 30000))
        << "the menu at 800x600: splash seen " << splash_seen_ << ", menu " << (menu_ != nullptr)
        << ", hidden menu " << (coach_->FindWindow("LumetraForm", "-", true) != nullptr) << ", width "
        << ScreenWidth() << ", running " << coach_->Running() << ", messages \"" << coach_->Messages()
        << "\"";
    ASSERT_TRUE(Drawn(menu_));
  }
  // The program a test starts: the course as it is built.
  virtual std::string ExePath() const { return CoachPath(); }
  HWND Window(const char* caption) const { return coach_->FindWindow("LumetraForm", caption); }
  bool Shows(const char* caption) const { return Window(caption) != nullptr; }
  // Waits until the screen shows and has drawn itself.
  bool WaitFor(const char* caption) {
    HWND w = nullptr;
    return testkit::RunUntil([&] { return (w = Window(caption)) != nullptr; }, 10000) && Drawn(w);
  }
  // Waits until a shown screen has drawn itself: its program has handled
  // all it was given.
  static bool Drawn(HWND w) { return testkit::AwaitIdle(w); }
  // Moves the pointer to p and waits until the screen shows what the move
  // draws.
  ::testing::AssertionResult Hover(HWND w, POINT p, const std::function<bool()>& shown,
                                   const std::string& what = "the screen shows what the move draws") {
    if (!testkit::MoveMouse(w, p)) return ::testing::AssertionFailure() << "the move was not handled";
    return testkit::Eventually(shown, what);
  }
  // Paints a black mark into w from outside and moves the pointer through
  // `moves` (all within one hover): the mark stays, that is, nothing was
  // drawn again over it.
  ::testing::AssertionResult KeepsMark(HWND w, POINT mark, std::initializer_list<POINT> moves) {
    HDC dc = GetDC(w);
    const RECT r{mark.x, mark.y, mark.x + 4, mark.y + 4};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    GdiFlush();
    ReleaseDC(w, dc);
    for (POINT p : moves)
      if (!testkit::MoveMouse(w, p)) return ::testing::AssertionFailure() << "a move was not handled";
    COLORREF seen = 0;
    return testkit::Steadily(
        w, [&] { return (seen = testkit::PixelAt(w, mark.x + 1, mark.y + 1)) == RGB(0, 0, 0); },
        "the mark stays", [&] { return "the pixel is " + testkit::ColourText(seen); });
  }
  // Minimises the course with the shown screen's Minimalizuj and restores
  // it: the screen shown again, or null (a failure of the test).
  HWND MinimiseAndRestore(HWND w) {
    char caption[128] = {};
    GetWindowTextA(w, caption, sizeof caption);
    ClickControl(w, "Minimalizuj");
    if (!testkit::RunUntil([&] { return ScreenWidth() == 1024 && !Shows(caption); })) {
      ADD_FAILURE() << caption << " is not minimised; width " << ScreenWidth();
      return nullptr;
    }
    Restore();
    if (!WaitFor(caption)) {
      ADD_FAILURE() << caption << " is not shown again; width " << ScreenWidth();
      return nullptr;
    }
    return Window(caption);
  }
  // A click; what it does is waited for by the test (the input is handled
  // in order, so a click after it acts on what this one made).
  void ClickOn(HWND w, int x, int y) { testkit::Click(w, x, y); }
  void ClickOn(HWND w, POINT p) { testkit::Click(w, p); }
  // A control of a screen by its form's and its own name (the stored
  // layout's): its middle, its rectangle, its top left corner.
  static POINT Centre(const std::string& form, const char* control) {
    return CoachLayouts().Centre(form, control);
  }
  static RECT Bounds(const std::string& form, const char* control) {
    return CoachLayouts().Bounds(form, control);
  }
  static POINT At(const std::string& form, const char* control) { return CoachLayouts().At(form, control); }
  // The form of a shown screen: the main menu's, or the one that the
  // screen's caption names ("T" and the caption).
  std::string FormOf(HWND w) const {
    if (w == menu_) return "TMain_menu_screen";
    char caption[128] = {};
    GetWindowTextA(w, caption, sizeof caption);
    return std::string("T") + caption;
  }
  // The middle of a control of the shown screen `w`, and a click on it.
  POINT ControlOf(HWND w, const char* control) const { return Centre(FormOf(w), control); }
  void ClickControl(HWND w, const char* control) { ClickOn(w, ControlOf(w, control)); }
  // The application's task-bar button (or the system's keys) restores and
  // minimises the course from outside.
  void Restore() { SysCommand(SC_RESTORE); }
  void MinimiseFromOutside() { SysCommand(SC_MINIMIZE); }
  void SysCommand(WPARAM command) {
    HWND app = coach_->FindWindow("LumetraApplication");
    ASSERT_NE(app, nullptr);
    PostMessageA(app, WM_SYSCOMMAND, command, 0);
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
