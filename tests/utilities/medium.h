// The programs of the medium as the tests start them: from the medium
// folder that the build lays out, where their files lie beside them.
#pragma once

#include <windows.h>

#include <string>

#include "framework/testkit/testkit.h"

// The full path of a file of the medium.
inline std::string MediumPath(const std::string& file) {
  const std::string relative = testkit::ExeDir() + MEDIUM_DIR + file;
  char full[MAX_PATH] = {};
  GetFullPathNameA(relative.c_str(), MAX_PATH, full, nullptr);
  return full;
}

// The whole file, or empty when it cannot be read.
inline std::string FileBytes(const std::string& path) {
  std::string out;
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return out;
  char buf[65536];
  DWORD got = 0;
  while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) out.append(buf, got);
  CloseHandle(f);
  return out;
}
