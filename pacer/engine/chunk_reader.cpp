#include "chunk_reader.h"

#include <algorithm>
#include <cstring>

namespace pacer {

void ChunkReader::Open(std::unique_ptr<ByteSource> source, uint64_t size) {
  source_ = std::move(source);
  size_ = size;
  position_ = 0;
  raw_len_ = raw_pos_ = 0;
  at_end_ = false;
}

void ChunkReader::Close() {
  source_.reset();
  raw_len_ = raw_pos_ = 0;
  at_end_ = false;
}

int ChunkReader::Peek() {
  if (raw_pos_ == raw_len_) {
    if (at_end_ || !source_) return -1;
    raw_len_ = source_->Read(raw_, sizeof raw_);
    raw_pos_ = 0;
    if (raw_len_ == 0) {
      at_end_ = true;
      return -1;
    }
  }
  return raw_[raw_pos_];
}

int ChunkReader::ReadChunk(uint8_t (&window)[kWindowSize]) {
  std::memset(window, 0, sizeof window);
  int n = 0;
  while (n < kWindowSize) {
    int c = Peek();
    if (c < 0) break;
    Take();
    if (c == '\r' && Peek() == '\n') continue;  // the LF that follows stands for the pair
    window[n++] = c == 0 ? ' ' : static_cast<uint8_t>(c);
  }
  return n;
}

bool ChunkReader::SeekTo(uint64_t offset) {
  if (!source_ || !source_->Seek(offset)) return false;
  position_ = offset;
  raw_len_ = raw_pos_ = 0;
  at_end_ = false;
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
