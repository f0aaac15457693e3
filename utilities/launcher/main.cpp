// The program entry of the launcher.
#include <windows.h>

#include "utilities/launcher/run.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return RunApplication(nullptr, Form1);
}
