// The program entry of the pacer.
#include <windows.h>

#include "pacer/pacer_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return RunApplication("Lumetra presenter", Lumetra);
}
