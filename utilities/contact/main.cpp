// The program entry of the support contact.
#include <windows.h>

#include "utilities/contact/contact.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return RunApplication("E-mail me", Form1);
}
