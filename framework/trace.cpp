/*
 * Appends one line per mark, holding the performance counter's time in milliseconds and the text,
 * to the file that the environment variable names. When the variable is unset or too long, marks
 * do nothing.
 */
#include "framework/trace.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

void TraceMark(const char* what) {
  // Opened once: a mark costs one write, so that marking a moment does not
  // move the moments after it.
  static const HANDLE file = [] {
    char path[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("LUMETRA_TRACE", path, MAX_PATH);
    // A result of MAX_PATH or more is the size the path needs, so the buffer was too small.
    if (n == 0 || n >= MAX_PATH) return INVALID_HANDLE_VALUE;
    return CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }();
  if (file == INVALID_HANDLE_VALUE) return;
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  char line[160];
  const int n = std::snprintf(
      line, sizeof line, "%.3f %s\n",
      1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart), what);
  DWORD written = 0;
  // snprintf returns the full length even when the text was cut, so the write is clamped to what
  // the buffer holds.
  WriteFile(file, line, static_cast<DWORD>(std::min(n, static_cast<int>(sizeof line) - 1)), &written,
            nullptr);
}
