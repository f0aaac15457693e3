// metronom_drive.exe: starts the metronome from its folder, places its
// window, clicks a rhythm button, lets it play, stops it and closes it; the
// benchmark (scripts/bench-metronom.sh) listens to the beats meanwhile.
//
//   metronom_drive.exe <metronom.exe> <rhythm 1..3> <seconds>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/testkit/testkit.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: metronom_drive <metronom.exe> <rhythm 1..3> <seconds>\n");
    return 2;
  }
  const int rhythm = std::atoi(argv[2]);
  const DWORD ms = static_cast<DWORD>(std::atof(argv[3]) * 1000);
  testkit::Program metronom(argv[1]);
  HWND w = nullptr;
  if (!testkit::RunUntil([&] { return (w = metronom.FindWindow("LumetraForm", "Metronom")) != nullptr; },
                         20000)) {
    std::fprintf(stderr, "metronom_drive: no metronome window\n");
    return 1;
  }
  // Side by side, so that several metronomes can be clicked at once.
  SetWindowPos(w, nullptr, (rhythm - 1) * 300, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  testkit::AwaitIdle(w);
  testkit::RunFor(1500);  // the sound output is ready before the first beat
  const POINT buttons[3] = {{69, 241}, {184, 240}, {297, 241}};
  testkit::Click(w, buttons[rhythm - 1].x + 20, buttons[rhythm - 1].y + 20);
  testkit::RunFor(ms);
  testkit::Click(w, 211 + 12, 8 + 12);  // Stop
  PostMessageA(w, WM_CLOSE, 0, 0);
  return metronom.WaitForExit(10000) == 0 ? 0 : 1;
}
