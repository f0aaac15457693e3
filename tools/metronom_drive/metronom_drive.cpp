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
  if (rhythm < 1 || rhythm > 3) {
    std::fprintf(stderr, "metronom_drive: the rhythm is 1, 2 or 3\n");
    return 2;
  }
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
  // A button by its name in the metronome's stored layout, clicked.
  const testkit::Layouts layouts(argv[1]);
  auto click = [&](const std::string& button) {
    if (testkit::Click(w, layouts.Centre("TMetronom", button))) return true;
    std::fprintf(stderr, "metronom_drive: the metronome did not handle a click on %s\n", button.c_str());
    return false;
  };
  if (!click("Rytm" + std::to_string(rhythm))) return 1;
  testkit::RunFor(ms);  // it plays
  if (!click("Stop")) return 1;
  PostMessageA(w, WM_CLOSE, 0, 0);
  return metronom.WaitForExit(10000) == 0 ? 0 : 1;
}
