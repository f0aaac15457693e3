// The user's text file as the pacer reads it: raw bytes of the opened file,
// its size and offsets 64-bit, taken from the file itself.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "pacer/engine/chunk_reader.h"

class TextFileSource : public pacer::ByteSource {
 public:
  // The file opened for reading (others may read and write it meanwhile),
  // or null when it cannot be opened; `size` receives its size in bytes.
  // Any name the system accepts opens, whatever its characters.
  static std::unique_ptr<TextFileSource> Open(const std::wstring& path, uint64_t& size);
  ~TextFileSource() override;
  size_t Read(uint8_t* buffer, size_t n) override;
  bool Seek(uint64_t offset) override;

 private:
  explicit TextFileSource(HANDLE file) : file_(file) {}
  HANDLE file_;
};
