// The program entry of the metronome.
#include <windows.h>

#include "metronom_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto* application = new TApplication();
  try {
    application->Initialize();
    application->CreateForm(Metronom);
    application->Run();
  } catch (const std::exception& e) {
    application->ShowException(e);
  }
  delete application;
  return 0;
}
