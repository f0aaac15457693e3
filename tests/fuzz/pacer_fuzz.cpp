// Fuzz target of the pacer's line builder and file reader with its decoder
// (libFuzzer, with AddressSanitizer and UndefinedBehaviorSanitizer;
// scripts/fuzz.sh).
//
// The input is a file as the user might open it, in any encoding. Its first
// byte also steers the run: the line threshold, how often the track bar
// seeks, how often the Left arrow asks for a replay and how wide a word may
// be. The pacer then reads it line by line to the end, as playing it would;
// every window must hold whole characters with one blank for a run of
// separators and control characters, every line must fit its buffer, the
// progress must stay within 0..100 and the text must end.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "pacer/engine/chunk_reader.h"
#include "pacer/engine/line_builder.h"
#include "pacer/engine/pace.h"

namespace {

class FuzzSource : public pacer::ByteSource {
 public:
  FuzzSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t Read(uint8_t* buffer, size_t n) override {
    if (pos_ >= size_) return 0;
    n = n < size_ - pos_ ? n : size_ - pos_;
    std::memcpy(buffer, data_ + pos_, n);
    pos_ += n;
    return n;
  }
  bool Seek(uint64_t offset) override {
    if (offset > size_) return false;
    pos_ = static_cast<size_t>(offset);
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_, pos_ = 0;
};

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t steer = size > 0 ? data[0] : 0;
  static const int kThresholds[4] = {12, 18, 20, 28};
  pacer::ChunkReader reader;
  pacer::LineBuilder builder;
  pacer::SpeedMeter meter;
  pacer::LineHistory history;
  pacer::SchemePositions scheme;
  builder.LineThreshold = kThresholds[steer & 3];
  const int seek_every = 1 + (steer >> 2 & 7) * 5;
  const bool replays = steer & 0x20;
  if (steer & 0x40) {
    const int widest = steer & 0x80 ? 3 : 30;
    builder.WordFits = [widest](const char* word, int length) {
      Check(length >= 2 && length <= pacer::kLineCapacity &&
            std::strlen(word) == static_cast<size_t>(length));
      return length <= widest;
    };
  }
  // The window: text bytes, then zeros to its end; never two blanks in a
  // row nor a control character, and the reader's position within the
  // file.
  auto check_window = [&] {
    const uint8_t* w = builder.TextWindow;
    int n = 0;
    while (n < pacer::kWindowSize && w[n] != 0) ++n;
    for (int i = n; i < pacer::kWindowSize; ++i) Check(w[i] == 0);
    for (int i = 1; i < n; ++i) Check(!(w[i] == ' ' && w[i - 1] == ' '));
    for (int i = 0; i < n; ++i) Check(w[i] >= ' ' && w[i] != 0x7F);
    Check(reader.Position() <= size);
    Check(reader.Percent() >= 0 && reader.Percent() <= 100);
  };
  reader.Open(std::make_unique<FuzzSource>(data, size), size);
  builder.Refill(reader);
  check_window();
  auto next_chunk = [&] {
    builder.Refill(reader);
    check_window();
  };
  // Every line takes at least one byte of the window, so a text of n bytes
  // ends within a bounded number of lines (seeks may go back once each).
  const size_t limit = 4 * size + 4 * pacer::kWindowSize + 100;
  bool seeked_back = false;
  for (size_t tick = 0;; ++tick) {
    Check(tick < limit);
    if (replays && history.Mode == pacer::ReplayMode::Repeat) {
      bool label = false;
      const char* line = history.NextReplayLine(label);
      Check(std::strlen(line) <= pacer::kLineCapacity);
      continue;
    }
    const bool ended = builder.BuildNextLine(next_chunk);
    Check(builder.LineLength <= pacer::kLineCapacity);
    Check(std::strlen(builder.LineBuffer) <= pacer::kLineCapacity);
    Check(builder.WindowPos >= 0 && builder.WindowPos < pacer::kWindowSize);
    meter.LineBuilt(builder.WordCount, 750);
    Check(meter.Wpm >= 0);
    history.Store(builder.LineBuffer);
    scheme.PlaceScheme3(static_cast<int>(std::strlen(builder.LineBuffer)) * 9, history.HistoryWrite);
    scheme.NextScheme2Top();
    history.Advance();
    if (ended) break;
    if (replays && tick % 7 == 3 && history.RequestReplay()) scheme.RewindScheme3(history.ReplaySlot());
    if (tick % seek_every == seek_every - 1 && size > 0) {
      // The track bar: a position from the input, once back to an earlier
      // place, then only forward so that the text still ends.
      const int percent = data[tick % size] % 101;
      const uint64_t offset = pacer::OffsetOfPercent(percent, size);
      Check(offset <= size);
      if (offset + pacer::kWindowSize < size && (offset > reader.Position() || !seeked_back)) {
        seeked_back |= offset <= reader.Position();
        Check(reader.SeekTo(offset));
        builder.ClearLine();
        builder.Refill(reader);
        check_window();
      }
    }
  }
  Check(reader.Position() <= size);
  return 0;
}
