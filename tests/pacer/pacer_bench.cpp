// The driver of the pacer's timing benchmark (scripts/bench-pacer.sh; no
// test): starts the pacer, opens the benchmark's text, sets one of three
// paces with the speed buttons as a user would, plays, and after the given
// time reads the speed that the pacer shows.
//
//   pacer_bench PACE FILE SECONDS      PACE: 750, 300 or 35 (ms per line)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/gdi.h"
#include "framework/graphics.h"
#include "pacer/pacer_layout.h"
#include "shared/screen_font.h"
#include "framework/testkit/testkit.h"

namespace {

HWND w = nullptr;

// A click on a control of the pacer's window, by its name in the stored
// layout; false when the pacer did not handle it.
bool ClickOn(const char* control) {
  static const testkit::Layouts layouts(testkit::ExeDir() + "../../pacer/pacer.exe");
  return testkit::Click(w, layouts.Centre("TLumetra", control));
}

// Whether the speed display of the window's picture shows the number.
bool SpeedIs(const testkit::Pixels& shown, int n) {
  static const GdiObject<HFONT> font = CreateScreenFont(pacer_layout::kLabelFont);
  const RECT r = pacer_layout::SpeedRect;
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  TBitmap want;
  want.SetHandle(CreateCompatibleBitmap(screen, width, height));
  ReleaseDC(nullptr, screen);
  HDC dc = want.Canvas()->Handle();
  RECT all{0, 0, width, height};
  GdiObject<HBRUSH> none(CreateSolidBrush(RGB(1, 2, 3)));
  FillRect(dc, &all, none.get());
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkColor(dc, RGB(0, 0, 0));
  ScopedSelect sel(dc, font.get());
  const std::string text = "   " + std::to_string(n) + "   ";
  DrawTextA(dc, text.c_str(), -1, &all, DT_CENTER | DT_WORDBREAK);
  const auto px = testkit::Capture(want);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      if (px.at(i, j) != RGB(1, 2, 3) && px.at(i, j) != shown.at(r.left + i, r.top + j)) return false;
  return true;
}

// Waits until the speed display shows the number.
bool AwaitSpeed(int n) {
  return testkit::RunUntil([&] { return SpeedIs(testkit::Capture(w), n); });
}

// The number the speed display shows, searched among plausible ones.
int ShownSpeed() {
  const auto shown = testkit::Capture(w);
  for (int n = 0; n < 10000; ++n)
    if (SpeedIs(shown, n)) return n;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const int pace = std::atoi(argv[1]);
  const std::string file = argv[2];
  const int seconds = std::atoi(argv[3]);
  testkit::Program pacer(testkit::ExeDir() + "../../pacer/pacer.exe");
  if (!testkit::RunUntil([&] { return (w = pacer.FindWindow("LumetraForm", "o")) != nullptr; }, 30000))
    return 1;
  // The first clock tick draws the displays.
  if (!testkit::AwaitIdle(w) || !AwaitSpeed(0) || !ClickOn("Otworz")) return 1;
  HWND dialog = nullptr;
  if (!testkit::RunUntil([&] { return (dialog = pacer.FindWindow("#32770")) != nullptr; })) return 1;
  testkit::Responds(dialog);
  SetDlgItemTextA(dialog, 0x47C, file.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  if (!testkit::RunUntil([&] { return !IsWindow(dialog); }) || !testkit::AwaitIdle(w)) return 1;
  bool clicked = true;
  if (pace == 35) {
    // Paused before any line, so no speed is measured: each step is the
    // step at the starting pace, 750 -> 35 ms.
    clicked = ClickOn("Pauza");
    for (int i = 0; i < 3; ++i) clicked = clicked && ClickOn("Plus");
    for (int i = 0; i < 9; ++i) clicked = clicked && ClickOn("Plus_plus");
  }
  clicked = clicked && ClickOn("Start");
  if (pace == 300) {
    // The first line: 400 words a minute measured and shown; then the
    // steps go 750 -> 300 ms at the measured speeds.
    clicked = clicked && AwaitSpeed(400) && ClickOn("Pauza");
    for (int i = 0; i < 4; ++i) clicked = clicked && ClickOn("Plus_plus");
    clicked = clicked && ClickOn("Start");
  }
  if (!clicked) {
    std::fprintf(stderr, "pacer_bench: the pacer did not take the clicks that set its pace\n");
    return 1;
  }
  std::printf("PLAYING\n");
  std::fflush(stdout);
  testkit::RunFor(static_cast<DWORD>(seconds) * 1000);
  std::printf("SHOWN %d\n", ShownSpeed());
  std::fflush(stdout);
  return 0;
}
