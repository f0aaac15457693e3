// What the screen tests of the pacer share: the pacer started as a process
// of its own on the Wine desktop, driven with real input, its file dialog
// answered, and what it draws read back as pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/forms.h"
#include "framework/gdi.h"
#include "pacer/pacer_layout.h"
#include "shared/screen_font.h"
#include "framework/testkit/testkit.h"

inline int ScreenWidth() {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  return static_cast<int>(mode.dmPelsWidth);
}

inline bool EnvIs(const char* name, const char* value) {
  char buf[32] = {};
  return GetEnvironmentVariableA(name, buf, sizeof buf) > 0 && std::string(buf) == value;
}

// A file in the test's temporary folder, deleted with its holder.
struct TempFile {
  explicit TempFile(const std::string& name, const std::string& bytes = {}) {
    path = testkit::TempPath(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  ~TempFile() { DeleteFileA(path.c_str()); }
  std::string path;
};

// A point on the background of the pacer's window, off every control.
constexpr POINT kOffTheBands{200, 20};

class Pacer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "needs the default desktop";
    // The first test of a lane just started on a loaded machine has been
    // seen to find another mode at first: it waits for the desktop's own.
    ASSERT_TRUE(testkit::RunUntil([] { return ScreenWidth() == 1024; }, 60000))
        << "the desktop's own mode: " << ScreenWidth();
    pacer_ = std::make_unique<testkit::Program>(testkit::ExeDir() + PACER_EXE);
    ASSERT_TRUE(pacer_->Running());
    ASSERT_TRUE(testkit::RunUntil(
        [&] { return (w_ = pacer_->FindWindow("LumetraForm", "o")) && ScreenWidth() == 800; }, 30000));
    ASSERT_TRUE(testkit::AwaitIdle(w_));
    // The first clock tick draws the displays.
    ASSERT_TRUE(testkit::Eventually(
        [&] { return SpeedShows(0) && ProgressShows(0) && HasInk(pacer_layout::ClockRect); },
        "the speed, the progress and the clock are drawn"));
  }
  void TearDown() override {
    pacer_.reset();
    ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr);
    testkit::RunUntil([] { return ScreenWidth() == 1024; });
  }
  // A control of the pacer's window: its middle, by its name in the stored
  // layout, and a click there.
  static POINT ControlAt(const char* control) {
    static const testkit::Layouts layouts(testkit::ExeDir() + PACER_EXE);
    return layouts.Centre("TLumetra", control);
  }
  void ClickOn(const char* control) { testkit::Click(w_, ControlAt(control)); }
  // Chooses a file in the pacer's "Otwórz" dialog. The system's dialog
  // gives no receipts: its thread is known to answer, and its end is waited
  // for, then the pacer's handling of the choice.
  void Open(const std::string& path) { Open(std::wstring(path.begin(), path.end())); }
  void Open(const std::wstring& path) {
    ClickOn("Otworz");
    HWND dialog = nullptr;
    ASSERT_TRUE(testkit::Eventually([&] { return (dialog = pacer_->FindWindow("#32770")) != nullptr; },
                                    "the file dialog"));
    ASSERT_TRUE(testkit::Responds(dialog));
    wchar_t title[64] = {};
    GetWindowTextW(dialog, title, 64);
    EXPECT_EQ(std::wstring(title), L"Otwórz");
    SetDlgItemTextW(dialog, 0x47C, path.c_str());  // the file name box
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(testkit::Eventually([&] { return !IsWindow(dialog); }, "the file dialog closes"));
    ASSERT_TRUE(testkit::AwaitIdle(w_));
    EXPECT_NE(ShownControl("Panel1"), nullptr) << "the prompt to play: the file was opened";
  }
  void Play() { ClickOn("Start"); }
  void Pause() { ClickOn("Pauza"); }
  void SlowDownMost() { ClickOn("Minus_minus"); }  // the "--" button
  // Option n (1..3) of a tab of the settings panel, the panel opened and
  // closed around it.
  enum class PanelTab { Schemat, Wersy, Font };
  void ChooseOption(PanelTab tab, int n) {
    static const char* const tabs[3] = {"Schemat", "Tekst", "Kolor"};
    OpenSettings();
    ClickOn(tabs[static_cast<int>(tab)]);
    Choose(n);
    CloseSettings();
  }
  // Moves the track bar as a drag of its thumb does.
  void Seek(int percent) {
    HWND track = ChildWindowFromPoint(w_, ControlAt("TrackBar1"));
    SendMessageA(track, 0x405 /* TBM_SETPOS */, TRUE, percent);
    SendMessageA(w_, WM_HSCROLL, MAKEWPARAM(4 /* TB_THUMBPOSITION */, percent),
                 reinterpret_cast<LPARAM>(track));
    testkit::AwaitIdle(w_);
  }
  void OpenSettings() {
    testkit::MoveMouse(w_, kOffTheBands);  // off the panel's bands first
    testkit::MoveMouse(w_, ControlAt("Ustawienia"));
    EXPECT_TRUE(testkit::Eventually([&] { return RadioAt(1) != nullptr; }, "the settings panel opens"));
  }
  void CloseSettings() {
    testkit::MoveMouse(w_, ControlAt("Image2"));  // the band beside the open panel
  }
  static std::string Radio(int n) { return "RadioButton" + std::to_string(n); }
  // The window of a control, where it is shown, or null.
  HWND ShownControl(const char* control) const {
    HWND h = ChildWindowFromPointEx(w_, ControlAt(control), CWP_SKIPINVISIBLE);
    return h != w_ ? h : nullptr;
  }
  // Option button n (1..3) of the open panel.
  HWND RadioAt(int n) const { return ShownControl(Radio(n).c_str()); }
  bool Checked(int n) const { return SendMessageA(RadioAt(n), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void Choose(int n) { ClickOn(Radio(n).c_str()); }
  // The bounding box of what is not black in a rectangle of the window.
  RECT Ink(const RECT& area) const {
    const auto px = testkit::Capture(w_);
    RECT box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (px.at(x, y) != 0) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box;
  }
  // The lines the pacer shows in `area`, one after the other, until
  // `enough` says so (or a generous ceiling): a line counts once it has
  // stood still for two looks. A loaded machine may look too late for a
  // line, which is then missing from the list: checks over the list allow
  // for that.
  std::vector<RECT> SeenLines(const RECT& area,
                              const std::function<bool(const std::vector<RECT>&)>& enough) const {
    std::vector<RECT> lines;
    RECT last{};
    testkit::RunUntil(
        [&] {
          const RECT ink = Ink(area);
          if (ink.right > ink.left && EqualRect(&ink, &last) &&
              (lines.empty() || !EqualRect(&ink, &lines.back())))
            lines.push_back(ink);
          last = ink;
          return enough(lines);
        },
        60000);
    return lines;
  }
  bool HasInk(const RECT& area) const {
    const RECT b = Ink(area);
    return b.right > b.left;
  }
  // True when a display shows `text` as the pacer draws it: white on black
  // in its font and rectangle.
  bool Shows(const RECT& rect, HFONT font, const std::string& text, UINT format) const {
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    TBitmap want;
    want.SetHandle(CreateCompatibleBitmap(screen, w, h));
    ReleaseDC(nullptr, screen);
    HDC dc = want.Canvas()->Handle();
    // Only what the text covers counts (its opaque cells); the rest of the
    // rectangle keeps a colour that no display has.
    const COLORREF none = RGB(1, 2, 3);
    RECT all{0, 0, w, h};
    GdiObject<HBRUSH> brush(CreateSolidBrush(none));
    FillRect(dc, &all, brush.get());
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, OPAQUE);
    ScopedSelect sel(dc, font);
    DrawTextA(dc, text.c_str(), -1, &all, format);
    const auto shown = testkit::Capture(w_);
    const auto px = testkit::Capture(want);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (px.at(x, y) != none && shown.at(rect.left + x, rect.top + y) != px.at(x, y)) return false;
    return true;
  }
  bool ProgressShows(int percent) const {
    static const GdiObject<HFONT> font = CreateScreenFont(pacer_layout::kProgressFont);
    return Shows(pacer_layout::ProgressRect, font.get(), "    " + std::to_string(percent) + " %    ",
                 DT_CENTER | DT_WORDBREAK);
  }
  // The percentage that the progress display shows, or -1.
  int ShownProgress() const {
    for (int p = 0; p <= 100; ++p)
      if (ProgressShows(p)) return p;
    return -1;
  }
  // The progress display shows the percentage, once it has drawn it.
  ::testing::AssertionResult ShowsProgress(int percent, DWORD timeout_ms = testkit::kCheckTimeoutMs) const {
    return testkit::Eventually([&] { return ProgressShows(percent); }, std::to_string(percent) + " %",
                               [&] { return std::to_string(ShownProgress()) + " %"; }, timeout_ms);
  }
  bool SpeedShows(int wpm) const {
    static const GdiObject<HFONT> font = CreateScreenFont(pacer_layout::kLabelFont);
    return Shows(pacer_layout::SpeedRect, font.get(), "   " + std::to_string(wpm) + "   ",
                 DT_CENTER | DT_WORDBREAK);
  }
  // The speed display shows the words a minute, once it has drawn them.
  ::testing::AssertionResult ShowsSpeed(int wpm) const {
    return testkit::Eventually([&] { return SpeedShows(wpm); }, std::to_string(wpm) + " words a minute");
  }
  void Save(const char* name) const { testkit::SavePng(w_, testkit::ExeDir() + name); }
  // The message box that the pacer shows, once its thread waits in it.
  HWND AwaitBox() const { return testkit::AwaitMessageBox(pacer_->id()); }
  // The pacer has shown no message box, and shows none once it has handled
  // all it was given.
  ::testing::AssertionResult ShowedNoMessage() const {
    if (testkit::FindMessageBox(pacer_->id()))
      return ::testing::AssertionFailure() << "a message box: " << pacer_->Messages();
    return testkit::Steadily(
        w_, [&] { return pacer_->Messages().empty(); }, "no message box", [&] { return pacer_->Messages(); });
  }
  // The texts of the pacer's message boxes so far are these.
  ::testing::AssertionResult HasShown(const std::string& messages) const {
    return testkit::Eventually([&] { return pacer_->Messages() == messages; }, "the messages " + messages,
                               [&] { return pacer_->Messages(); });
  }

  std::unique_ptr<testkit::Program> pacer_;
  HWND w_ = nullptr;
};
