#include "line_builder.h"

#include <algorithm>
#include <cstring>

namespace pacer {

namespace {

bool IsSeparator(uint8_t c) {
  return c == ' ' || c == '\n' || c == '\t' || c == 0;
}

}  // namespace

void LineBuilder::ClearLine() {
  std::memset(LineBuffer, 0, sizeof LineBuffer);
  std::memset(WordBuffer, 0, sizeof WordBuffer);
}

void LineBuilder::FinishWord() {
  if (WordLength > 1) WordCount += 1;
  WordBuffer[WordLength++] = ' ';
  std::memcpy(LineBuffer + LineLength, WordBuffer, WordLength);
  LineLength += WordLength;
  LineBuffer[LineLength] = 0;
  std::memset(WordBuffer, 0, sizeof WordBuffer);
  WordLength = 0;
}

bool LineBuilder::BuildNextLine(const std::function<void()>& next_chunk) {
  ClearLine();
  LineLength = 0;
  // Every threshold leaves room for the line's last word.
  const int threshold = std::clamp(LineThreshold, 1, kLineCapacity);
  bool ended = false;
  while (LineLength < threshold) {
    uint8_t c = TextWindow[WindowPos];
    if (!IsSeparator(c)) {
      // A comma, full stop, '#' or ';' that would begin a word becomes a blank.
      if ((c == ',' || c == '.' || c == '#' || c == ';') && WordLength == 0) {
        TextWindow[WindowPos] = ' ';
        c = ' ';
      }
      WordBuffer[WordLength++] = static_cast<char>(c);
      // A word that fills the rest of the line (a web address, a file
      // without blanks) ends the line here; the rest of it follows on the
      // next line.
      if (LineLength + WordLength + 1 >= kLineCapacity) FinishWord();
    } else {
      // Beyond the window the next byte is not known yet: it counts as
      // different, so the separator finishes the word.
      const bool last = WindowPos == kWindowSize - 1;
      const uint8_t next = last ? static_cast<uint8_t>(~c) : TextWindow[WindowPos + 1];
      if (c == '\t' && next != '\t') FinishWord();
      if (c == 0) {
        ended = true;
        ClearLine();
        WordLength = 0;
        LineLength = threshold;
      }
      if (c == '\n' && next != '\n') FinishWord();
      if (c == ' ' && next != ' ') FinishWord();
    }
    if (WindowPos == kWindowSize - 1) {
      if (next_chunk) next_chunk();
      WindowPos = 0;
    } else {
      ++WindowPos;
    }
  }
  return ended;
}

void SpeedMeter::LineBuilt(float& WordCount, unsigned interval_ms) {
  TickCount = TickCount % 25 + 1;
  ++LinesCounted;
  // The words of the lines counted, over as many intervals: a line stands
  // for one interval of reading.
  auto measured = [&] {
    return WordCount * 60 * 1000 / (static_cast<float>(LinesCounted) * std::max(1u, interval_ms));
  };
  if (MeasureWarmup) Wpm = measured();
  if (TickCount == 24) {
    MeasureWarmup = false;
    Wpm = measured();
    WordCount = 0;
    LinesCounted = 0;
  }
}

void LineHistory::Store(const char* line) {
  std::strncpy(Lines[HistoryWrite], line, kLineCapacity);
  Lines[HistoryWrite][kLineCapacity] = 0;
}

void LineHistory::Advance() {
  HistoryWrite = (HistoryWrite + 1) % kHistorySlots;
  if (HistoryWrite == kHistorySlots - 1) HistoryFull = true;
}

bool LineHistory::RequestReplay() {
  if (!HistoryFull && HistoryWrite - RewindCount <= 3) return false;
  if (RewindCount + 3 > kHistorySlots) return false;
  RewindCount += 3;
  Mode = ReplayMode::Repeat;
  return true;
}

int LineHistory::ReplaySlot() const {
  return ((HistoryWrite - RewindCount) % kHistorySlots + kHistorySlots) % kHistorySlots;
}

const char* LineHistory::NextReplayLine(bool& label) {
  const int slot = ReplaySlot();
  if (RewindCount > 0) --RewindCount;
  label = RewindCount != 0;
  if (!label) Mode = ReplayMode::Normal;
  return Lines[slot];
}

void LineHistory::Reset() {
  HistoryWrite = 0;
  Mode = ReplayMode::Normal;
  HistoryFull = false;
  RewindCount = 0;
}

}  // namespace pacer
