// Reading the user's text file 200 bytes at a time: the window of text that
// the pacer takes its lines from. Plain C++, no platform headers, so that it
// is tested and fuzzed natively.
//
// The file's encoding is recognised from its bytes: a UTF-8 or UTF-16
// (little or big endian) byte-order mark decides when it is opened. Without
// one, plain ASCII reads alike in code page 1250 and in UTF-8, so the choice
// waits for the first byte above 127, however far into the file it lies;
// from there on the bytes that the buffer holds are judged by the multi-byte
// sequences that occur: more valid UTF-8 sequences than bytes that start
// none make the file UTF-8, anything else is code page 1250. Every
// character becomes one byte of code page 1250 in the window ("?" for a
// character the code page lacks), so a character is never split between two
// windows; a byte of a UTF-8 file that belongs to no valid sequence (a word
// pasted from a code page 1250 text) is read as its code page 1250
// character.
//
// In the window every run of separators (blanks, tabs, line feeds, carriage
// returns, zero characters and every other control character) is one blank:
// a zero byte in the window means the end of the text, and a long blank run
// (a sparse file's zeros) is crossed at once instead of one blank a window.
// Sizes and offsets are 64-bit and counted in bytes of the file, so the
// progress is right for any encoding, any line ends and any size.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace pacer {

inline constexpr int kWindowSize = 200;
// What one chunk skips at most inside a run of separators, in bytes of the
// file and in time (reading a sparse file's zeros takes a while); the rest
// of a longer run follows with the next chunk.
inline constexpr uint64_t kRunBudget = 16u << 20;
inline constexpr std::chrono::milliseconds kRunTimeBudget{8};

// Ascii: no byte above 127 read yet, the choice between code page 1250 and
// UTF-8 still open.
enum class TextEncoding { Ascii, Cp1250, Utf8, Utf16Le, Utf16Be };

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
  // Takes the source of a file of `size` bytes and looks for its byte-order
  // mark; reading starts at its first character.
  void Open(std::unique_ptr<ByteSource> source, uint64_t size);
  void Close();
  bool IsOpen() const { return source_ != nullptr; }
  uint64_t Size() const { return size_; }
  TextEncoding Encoding() const { return encoding_; }
  // Offset of the next byte of the file that has not been taken.
  uint64_t Position() const { return position_; }
  // Fills the window with the next characters and zero behind the last;
  // returns how many it holds. Nothing (all zero) when no file is open.
  int ReadChunk(uint8_t (&window)[kWindowSize]);
  // True when the last chunk stopped inside a long run of separators
  // before the end of the file: its zeros are not the end of the text.
  bool StoppedInRun() const { return stopped_in_run_; }
  // The time budget of a run (tests of the byte budget lift it).
  void SetRunTimeBudget(std::chrono::steady_clock::duration budget) { run_time_budget_ = budget; }
  // Reading goes on from the character at or after `offset` of the file;
  // false when nothing is open or the source refuses.
  bool SeekTo(uint64_t offset);
  // The file offset as a share of the file size, 0..100; 100 for an empty
  // file.
  int Percent() const;

 private:
  // The next raw byte, or -1 at the end of the file.
  int Peek() { return PeekAt(0); }
  // The raw byte `ahead` bytes after the next one (0..3), or -1 beyond the
  // end of the file.
  int PeekAt(size_t ahead);
  // Reads more of the file behind the bytes not yet taken, which move to
  // the start of the buffer, until it is full or the file ends.
  void FillBuffer();
  void Take() {
    ++raw_pos_;
    ++position_;
  }
  int TakeByte() {
    const int b = Peek();
    if (b >= 0) Take();
    return b;
  }
  // The next character as a code page 1250 byte, or -1 at the end.
  int NextChar();
  int NextUtf8();
  int NextUtf16();
  void DetectMark();
  // Chooses between code page 1250 and UTF-8 at the first byte above 127.
  void Decide();

  std::unique_ptr<ByteSource> source_;
  uint64_t size_ = 0, position_ = 0;
  TextEncoding encoding_ = TextEncoding::Ascii;
  int mark_length_ = 0;  // bytes of the byte-order mark
  uint8_t raw_[65536] = {};
  size_t raw_len_ = 0, raw_pos_ = 0;
  bool at_end_ = false;
  bool after_separator_ = false;  // the last character given was a separator
  bool stopped_in_run_ = false;
  bool resync_ = false;  // after a seek: skip the rest of a cut character
  std::chrono::steady_clock::duration run_time_budget_ = kRunTimeBudget;
};

// The share of `offset` in `size`, in per cent (integer division), clamped
// to 0..100; an empty file counts as read through.
int PercentOf(uint64_t offset, uint64_t size);
// The offset of a track bar position 0..100 in a file of `size` bytes.
uint64_t OffsetOfPercent(int percent, uint64_t size);

}  // namespace pacer
