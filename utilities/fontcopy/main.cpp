// The program entry of the font installer.
#include <windows.h>

#include "font_copy.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto* application = new TApplication();
  try {
    application->Initialize();
    application->CreateForm(Form1);
    application->Run();
  } catch (const std::exception& e) {
    application->ShowException(e);
  }
  delete application;
  return 0;
}
