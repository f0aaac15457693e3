// The program entry of the font installer.
#include <windows.h>

#include "utilities/fontcopy/font_copy.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return RunApplication(nullptr, Form1);
}
