// The program entry of the support contact.
#include <windows.h>

#include "contact.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto* application = new TApplication();
  try {
    application->Initialize();
    application->SetTitle("E-mail me");
    application->CreateForm(Form1);
    application->Run();
  } catch (const std::exception& e) {
    application->ShowException(e);
  }
  delete application;
  return 0;
}
