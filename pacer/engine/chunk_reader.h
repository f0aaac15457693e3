// Reading the user's text file 200 bytes at a time: the window of text that
// the pacer takes its lines from. Plain C++, no platform headers, so that it
// is tested and fuzzed natively.
//
// The file is read as raw bytes. A carriage return directly followed by a
// line feed is dropped (CR LF reads as LF, also across two reads); a lone
// carriage return stays an ordinary character. A zero byte in the file
// becomes a blank: in the window a zero byte means the end of the text, and
// a stray zero (a binary file, a text saved as UTF-16) must not end a text
// whose bytes go on. Sizes and offsets are 64-bit and counted in bytes of
// the file, so the progress is right for any line ends and any size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace pacer {

inline constexpr int kWindowSize = 200;

// Where the bytes come from: the opened file on Windows, memory in tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to n bytes from the current offset; 0 at the end or on an error.
  virtual size_t Read(uint8_t* buffer, size_t n) = 0;
  // Moves to an offset from the start; false when the source refuses.
  virtual bool Seek(uint64_t offset) = 0;
};

class ChunkReader {
 public:
  // Takes the source of a file of `size` bytes; reading starts at offset 0.
  void Open(std::unique_ptr<ByteSource> source, uint64_t size);
  void Close();
  bool IsOpen() const { return source_ != nullptr; }
  uint64_t Size() const { return size_; }
  // Offset of the next byte of the file that has not been taken.
  uint64_t Position() const { return position_; }
  // Fills the window with the next text bytes and zero behind the last;
  // returns how many text bytes it holds. Nothing (all zero) when no file
  // is open.
  int ReadChunk(uint8_t (&window)[kWindowSize]);
  // Reading goes on from `offset` of the file; false when nothing is open
  // or the source refuses.
  bool SeekTo(uint64_t offset);
  // The file offset as a share of the file size, 0..100; 100 for an empty
  // file.
  int Percent() const;

 private:
  // The next raw byte, or -1 at the end of the file.
  int Peek();
  void Take() {
    ++raw_pos_;
    ++position_;
  }
  std::unique_ptr<ByteSource> source_;
  uint64_t size_ = 0, position_ = 0;
  uint8_t raw_[4096] = {};
  size_t raw_len_ = 0, raw_pos_ = 0;
  bool at_end_ = false;
};

// The share of `offset` in `size`, in per cent (integer division), clamped
// to 0..100; an empty file counts as read through.
int PercentOf(uint64_t offset, uint64_t size);
// The offset of a track bar position 0..100 in a file of `size` bytes.
uint64_t OffsetOfPercent(int percent, uint64_t size);

}  // namespace pacer
