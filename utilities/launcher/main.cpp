// The program entry of the launcher.
#include <windows.h>

#include "run.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto* application = new TApplication();
  try {
    application->Initialize();
    application->CreateForm(Form1);
    application->Run();
  } catch (const std::exception& e) {
    application->ShowException(e);
  }
  return 0;
}
