// How a program of the course ends when it cannot go on.
#pragma once

#include <functional>

// The failure exit: `cleanup` (may be empty), the message in a box that
// waits for the user, then the end of the process with exit code 0.
[[noreturn]] void FailureExit(const char* message, const std::function<void()>& cleanup);
