// The program entry of the metronome.
#include <windows.h>

#include "metronom/metronom_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return RunApplication(nullptr, Metronom);
}
