// The program entry of the course.
#include <windows.h>

#include "framework/forms.h"
#include "coach/shell/intro.h"
#include "coach/shell/random.h"
#include "coach/shell/screens.h"

namespace {

// Win+M: the system minimises every other window.
void MinimizeOtherWindows() {
  keybd_event(0x5B, 0, 0, 0);
  keybd_event(0x4D, 0, 0, 0);
  keybd_event(0x4D, 0, KEYEVENTF_KEYUP, 0);
  keybd_event(0x5B, 0, KEYEVENTF_KEYUP, 0);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  MinimizeOtherWindows();
  Random();  // seeded at start-up, before any screen draws from it
  const int exit_code = RunApplication("Lumetra PL", [](TApplication* application) {
    Intro_programu = new TIntro_programu(nullptr);
    Intro_programu->Show();
    Intro_programu->Refresh();
    CreateScreens(application);
  });
  if (Intro_programu) {
    delete Intro_programu;
    Intro_programu = nullptr;
  }
  return exit_code;
}
