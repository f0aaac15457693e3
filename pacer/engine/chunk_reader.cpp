#include "pacer/engine/chunk_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "framework/text/cp1250.h"

namespace pacer {

namespace {

constexpr char32_t kReplacement = 0xFFFD;  // a byte that is no character
constexpr char32_t kByteOrderMark = 0xFEFF;

// Blanks and every control character: zero, tab, line feed, carriage
// return and the others, which no font draws as anything but a box.
bool IsSeparator(int c) {
  return (c >= 0 && c <= ' ') || c == 0x7F;
}

// Whether bytes that hold a byte above 127 read as UTF-8: its valid
// multi-byte sequences are more than the bytes that start none. A sequence
// cut by the end of a full buffer is not judged: the file goes on beyond it.
bool JudgedUtf8(const uint8_t* bytes, size_t n, bool more_follows) {
  const std::string_view s(reinterpret_cast<const char*>(bytes), n);
  size_t valid = 0, invalid = 0;
  for (size_t at = 0; at < n;) {
    if (bytes[at] < 0x80) {
      ++at;
      continue;
    }
    char32_t c;
    const int length = texts::DecodeUtf8(s, at, c);
    if (length == 0 && more_follows && n - at < 4) break;
    if (length == 0) {
      ++invalid;
      ++at;
    } else {
      ++valid;
      at += length;
    }
  }
  return valid > invalid;
}

}  // namespace

void ChunkReader::Open(std::unique_ptr<ByteSource> source, uint64_t size) {
  source_ = std::move(source);
  size_ = size;
  position_ = 0;
  raw_len_ = raw_pos_ = 0;
  at_end_ = false;
  after_separator_ = stopped_in_run_ = resync_ = false;
  DetectMark();
}

void ChunkReader::DetectMark() {
  encoding_ = TextEncoding::Ascii;
  mark_length_ = 0;
  FillBuffer();
  const uint8_t* b = raw_;
  const size_t n = raw_len_;
  if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
    encoding_ = TextEncoding::Utf8;
    mark_length_ = 3;
  } else if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
    encoding_ = TextEncoding::Utf16Le;
    mark_length_ = 2;
  } else if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
    encoding_ = TextEncoding::Utf16Be;
    mark_length_ = 2;
  }
  for (int i = 0; i < mark_length_; ++i) Take();
}

void ChunkReader::Decide() {
  FillBuffer();
  encoding_ =
      JudgedUtf8(raw_ + raw_pos_, raw_len_ - raw_pos_, !at_end_) ? TextEncoding::Utf8 : TextEncoding::Cp1250;
  // A seek's cut character is skipped only in UTF-8.
  if (encoding_ == TextEncoding::Cp1250) resync_ = false;
}

void ChunkReader::Close() {
  source_.reset();
  raw_len_ = raw_pos_ = 0;
  at_end_ = false;
  stopped_in_run_ = false;
}

void ChunkReader::FillBuffer() {
  std::memmove(raw_, raw_ + raw_pos_, raw_len_ - raw_pos_);
  raw_len_ -= raw_pos_;
  raw_pos_ = 0;
  while (!at_end_ && raw_len_ < sizeof raw_) {
    const size_t got = source_ ? source_->Read(raw_ + raw_len_, sizeof raw_ - raw_len_) : 0;
    if (got == 0) at_end_ = true;
    raw_len_ += got;
  }
}

int ChunkReader::PeekAt(size_t ahead) {
  if (raw_len_ - raw_pos_ <= ahead) {
    if (at_end_ || !source_) return -1;
    FillBuffer();
    if (raw_len_ - raw_pos_ <= ahead) return -1;
  }
  return raw_[raw_pos_ + ahead];
}

int ChunkReader::NextUtf8() {
  if (resync_) {
    // A seek may land inside a character: its continuation bytes are
    // skipped.
    resync_ = false;
    for (int i = 0; i < 3 && Peek() >= 0 && (Peek() & 0xC0) == 0x80; ++i) Take();
  }
  const int lead = TakeByte();
  if (lead < 0x80) return lead;  // also -1 at the end
  char32_t c, min;
  const int length = texts::Utf8Lead(static_cast<unsigned char>(lead), c, min);
  bool whole = length > 1;
  for (int i = 1; whole && i < length; ++i) {
    const int next = PeekAt(static_cast<size_t>(i - 1));
    whole = next >= 0 && (next & 0xC0) == 0x80;
    if (whole) c = (c << 6) | (next & 0x3F);
  }
  if (whole && texts::Utf8Valid(c, min)) {
    for (int i = 1; i < length; ++i) Take();
    return static_cast<int>(c);
  }
  // No character of UTF-8: the byte alone is read as code page 1250, and
  // the bytes after it start the next character.
  const char32_t own = texts::FromCp1250(static_cast<unsigned char>(lead));
  return static_cast<int>(own ? own : kReplacement);
}

int ChunkReader::NextUtf16() {
  for (;;) {
    const int first = TakeByte();
    if (first < 0) return -1;
    const int second = TakeByte();
    if (second < 0) return kReplacement;  // the odd last byte of the file
    const int unit = encoding_ == TextEncoding::Utf16Le ? first | second << 8 : first << 8 | second;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    const bool after_seek = std::exchange(resync_, false);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      // A character beyond the basic plane, which the code page cannot
      // hold: one "?", and its low half is skipped.
      resync_ = true;
      return kReplacement;
    }
    if (low && after_seek) continue;  // the second half of such a character
    if (low) return kReplacement;
    return unit;
  }
}

int ChunkReader::NextChar() {
  for (;;) {
    int c;
    switch (encoding_) {
      case TextEncoding::Ascii:
        if (Peek() >= 0x80) {
          Decide();
          continue;
        }
        resync_ = false;  // a byte below 128 begins a character
        return TakeByte();
      case TextEncoding::Cp1250:
        return TakeByte();
      case TextEncoding::Utf8:
        c = NextUtf8();
        break;
      default:
        c = NextUtf16();
        break;
    }
    if (c < 0) return -1;
    if (c == static_cast<int>(kByteOrderMark)) continue;  // an invisible mark inside the text
    const auto byte = texts::ToCp1250(static_cast<char32_t>(c));
    return byte ? *byte : '?';
  }
}

int ChunkReader::ReadChunk(uint8_t (&window)[kWindowSize]) {
  std::memset(window, 0, sizeof window);
  stopped_in_run_ = false;
  uint64_t skipped = 0;
  const auto started = std::chrono::steady_clock::now();
  // The time is looked at once a buffer of the file, or once every 64 Ki
  // separators.
  auto time_spent = [&] { return std::chrono::steady_clock::now() - started > run_time_budget_; };
  // In code page 1250 and UTF-8 (and ASCII) every separator is one byte of its own, so
  // a run is skipped straight in the buffer.
  const bool byte_separators = encoding_ == TextEncoding::Ascii || encoding_ == TextEncoding::Cp1250 ||
                               encoding_ == TextEncoding::Utf8;
  int n = 0;
  while (n < kWindowSize) {
    if (after_separator_ && byte_separators && !resync_) {
      bool spent = false;
      while (Peek() >= 0) {
        const size_t start = raw_pos_;
        const size_t end = std::min<size_t>(raw_len_, raw_pos_ + (kRunBudget - skipped));
        while (raw_pos_ < end && IsSeparator(raw_[raw_pos_])) ++raw_pos_;
        position_ += raw_pos_ - start;
        skipped += raw_pos_ - start;
        if (raw_pos_ < end) break;  // a character ends the run
        if ((spent = skipped >= kRunBudget || time_spent())) break;
      }
      if (spent) {
        stopped_in_run_ = Peek() >= 0;
        break;
      }
    }
    const int c = NextChar();
    if (c < 0) break;
    if (IsSeparator(c)) {
      if (after_separator_) {
        if (++skipped >= kRunBudget || (skipped % 65536 == 0 && time_spent())) {
          stopped_in_run_ = Peek() >= 0;
          break;
        }
        continue;
      }
      after_separator_ = true;
      window[n++] = ' ';
      continue;
    }
    after_separator_ = false;
    window[n++] = static_cast<uint8_t>(c);
  }
  return n;
}

bool ChunkReader::SeekTo(uint64_t offset) {
  if (!source_) return false;
  // Never into the byte-order mark; in UTF-16 to the start of a code unit.
  offset = std::max<uint64_t>(offset, mark_length_);
  if (encoding_ == TextEncoding::Utf16Le || encoding_ == TextEncoding::Utf16Be) offset &= ~uint64_t{1};
  if (!source_->Seek(offset)) return false;
  position_ = offset;
  raw_len_ = raw_pos_ = 0;
  at_end_ = false;
  after_separator_ = stopped_in_run_ = false;
  resync_ = encoding_ != TextEncoding::Cp1250;
  return true;
}

int ChunkReader::Percent() const {
  return PercentOf(position_, size_);
}

int PercentOf(uint64_t offset, uint64_t size) {
  if (size == 0 || offset >= size) return 100;
  // 100 x offset / size without forming the product, which overflows 64
  // bits for large sizes (and no wider integer exists in a 32-bit
  // program): offset is added 100 times modulo size, and each wrap past
  // size is one per cent. Both stay below size, so nothing overflows.
  int percent = 0;
  uint64_t rest = 0;
  for (int i = 0; i < 100; ++i) {
    if (rest >= size - offset) {
      rest -= size - offset;
      ++percent;
    } else {
      rest += offset;
    }
  }
  return percent;
}

uint64_t OffsetOfPercent(int percent, uint64_t size) {
  const uint64_t p = static_cast<uint64_t>(std::clamp(percent, 0, 100));
  // size = 100 q + r, so size x p / 100 = q p + r p / 100 exactly, and
  // q p never exceeds size.
  return size / 100 * p + size % 100 * p / 100;
}

}  // namespace pacer
