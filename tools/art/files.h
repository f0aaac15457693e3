// Whole files read and written byte for byte by the artwork tool's units.
// A failure throws the calling unit's own error type (ArtError, PageError)
// with the file's path.
#pragma once

#include <string>

namespace art {

// False when the file cannot be opened or read (or written).
bool ReadBytes(const std::string& path, std::string& data);
bool WriteBytes(const std::string& path, const std::string& data);

template <class Error>
std::string ReadFile(const std::string& path) {
  std::string data;
  if (!ReadBytes(path, data)) throw Error(path + ": cannot be read");
  return data;
}

template <class Error>
void WriteFile(const std::string& path, const std::string& data) {
  if (!WriteBytes(path, data)) throw Error(path + ": cannot be written");
}

}  // namespace art
