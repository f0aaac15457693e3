// The program entry of the pacer.
#include <windows.h>

#include "pacer_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto* application = new TApplication();
  try {
    application->Initialize();
    application->SetTitle("Lumetra presenter");
    application->CreateForm(Lumetra);
    application->Run();
  } catch (const std::exception& e) {
    application->ShowException(e);
  }
  return 0;
}
