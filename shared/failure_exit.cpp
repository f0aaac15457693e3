#include "shared/failure_exit.h"

#include <cstdlib>

#include "framework/forms.h"

void FailureExit(const char* message, const std::function<void()>& cleanup) {
  if (cleanup) cleanup();
  // A terminating application has a quit waiting, which would close the box
  // at once: take it, so that the box waits for the user.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  ShowMessage(message);
  std::exit(0);
}
