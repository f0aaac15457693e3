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
#include "shared/screen_mode.h"
#include "framework/testkit/testkit.h"

namespace {

HWND w = nullptr;

// A click on a control of the pacer's window, by its name in the stored
// layout.
void ClickOn(const char* control) {
  static const testkit::Layouts layouts(testkit::ExeDir() + "../../pacer/pacer.exe");
  testkit::Click(w, layouts.Centre("TLumetra", control));
  testkit::RunFor(150);
}

// The number the speed display shows, searched among plausible ones.
int ShownSpeed() {
  HFONT font = CreateScreenFont(18, 700, "Arial");
  const RECT r = pacer_layout::SpeedRect;
  const int width = r.right - r.left, height = r.bottom - r.top;
  const auto shown = testkit::Capture(w);
  for (int n = 0; n < 10000; ++n) {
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
    ScopedSelect sel(dc, font);
    const std::string text = "   " + std::to_string(n) + "   ";
    DrawTextA(dc, text.c_str(), -1, &all, DT_CENTER | DT_WORDBREAK);
    const auto px = testkit::Capture(want);
    bool same = true;
    for (int j = 0; j < height && same; ++j)
      for (int i = 0; i < width && same; ++i)
        if (px.at(i, j) != RGB(1, 2, 3) && px.at(i, j) != shown.at(r.left + i, r.top + j)) same = false;
    if (same) return n;
  }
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
  testkit::AwaitIdle(w);
  testkit::RunFor(500);
  ClickOn("Otworz");
  HWND dialog = nullptr;
  if (!testkit::RunUntil([&] { return (dialog = pacer.FindWindow("#32770")) != nullptr; })) return 1;
  testkit::Responds(dialog);
  SetDlgItemTextA(dialog, 0x47C, file.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  testkit::RunUntil([&] { return pacer.FindWindow("#32770") == nullptr; });
  testkit::AwaitIdle(w);
  if (pace == 35) {
    // Paused before any line, so no speed is measured: each step is the
    // step at the starting pace, 750 -> 35 ms.
    ClickOn("Pauza");
    for (int i = 0; i < 3; ++i) ClickOn("Plus");
    for (int i = 0; i < 9; ++i) ClickOn("Plus_plus");
  }
  ClickOn("Start");
  if (pace == 300) {
    testkit::RunFor(1200);  // the first line: 400 words a minute shown
    ClickOn("Pauza");
    for (int i = 0; i < 4; ++i) ClickOn("Plus_plus");  // 750 -> 300 ms at the measured speeds
    ClickOn("Start");
  }
  std::printf("PLAYING\n");
  std::fflush(stdout);
  testkit::RunFor(static_cast<DWORD>(seconds) * 1000);
  std::printf("SHOWN %d\n", ShownSpeed());
  std::fflush(stdout);
  return 0;
}
