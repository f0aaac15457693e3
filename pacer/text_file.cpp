/*
 * Opens the user's file through a raw Windows handle and serves its bytes to the pacer's chunk
 * reader: Open yields the source and the size, Read and Seek move through it, and the destructor
 * closes the handle.
 */
#include "pacer/text_file.h"

std::unique_ptr<TextFileSource> TextFileSource::Open(const std::wstring& path, uint64_t& size) {
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (f == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER s{};
  BY_HANDLE_FILE_INFORMATION info{};
  // A folder or a device is no text file.
  if (!GetFileSizeEx(f, &s) || !GetFileInformationByHandle(f, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    // No source object owns the handle yet, so it is closed here.
    CloseHandle(f);
    return nullptr;
  }
  size = static_cast<uint64_t>(s.QuadPart);
  return std::unique_ptr<TextFileSource>(new TextFileSource(f));
}

TextFileSource::~TextFileSource() {
  CloseHandle(file_);
}

size_t TextFileSource::Read(uint8_t* buffer, size_t n) {
  DWORD got = 0;
  // A failed read reports zero bytes, just like the end of the file.
  if (!ReadFile(file_, buffer, static_cast<DWORD>(n), &got, nullptr)) return 0;
  return got;
}

bool TextFileSource::Seek(uint64_t offset) {
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(file_, to, nullptr, FILE_BEGIN) != 0;
}
