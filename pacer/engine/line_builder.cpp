#include "pacer/engine/line_builder.h"

#include <algorithm>
#include <cstring>

namespace pacer {

namespace {

bool IsSeparator(uint8_t c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

}  // namespace

void LineBuilder::ClearLine() {
  std::memset(LineBuffer, 0, sizeof LineBuffer);
  std::memset(WordBuffer, 0, sizeof WordBuffer);
  WordLength = 0;
}

void LineBuilder::Refill(ChunkReader& reader) {
  reader.ReadChunk(TextWindow);
  MoreText = reader.StoppedInRun();
  WindowPos = 0;
}

void LineBuilder::ClearWindow() {
  std::memset(TextWindow, 0, sizeof TextWindow);
  MoreText = false;
  WindowPos = 0;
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

bool LineBuilder::LineHasText() const {
  for (int i = 0; i < LineLength; ++i)
    if (LineBuffer[i] != ' ') return true;
  return false;
}

bool LineBuilder::BuildNextLine(const std::function<void()>& next_chunk) {
  // The line starts empty; a word begun by the line before (the rest of a
  // broken word) stays.
  std::memset(LineBuffer, 0, sizeof LineBuffer);
  LineLength = 0;
  // Every threshold leaves room for the line's last word.
  const int threshold = std::clamp(LineThreshold, 1, kLineCapacity);
  // Whether a chunk of this line stopped inside a long run of separators:
  // one such chunk a line, so that no tick reads more than one.
  bool long_read = false;
  auto refill = [&] {
    if (next_chunk) next_chunk();
    WindowPos = 0;
    long_read |= MoreText;
  };
  bool broken = false;  // a word was broken by the width: the line is closed
  while (LineLength < threshold && !broken) {
    uint8_t c = TextWindow[WindowPos];
    if (c == 0) {
      if (MoreText) {
        // Not yet the end: the run goes on in the next chunk.
        if (long_read) break;
        refill();
        continue;
      }
      // The end of the text: the words gathered are its last line, and the
      // next call meets the end with nothing left.
      if (WordLength > 0) FinishWord();
      if (LineHasText()) break;
      ClearLine();
      return true;
    }
    if (!IsSeparator(c)) {
      // A comma, full stop, '#' or ';' that would begin a word becomes a blank.
      if ((c == ',' || c == '.' || c == '#' || c == ';') && WordLength == 0) {
        TextWindow[WindowPos] = ' ';
        c = ' ';
      }
      WordBuffer[WordLength++] = static_cast<char>(c);
      if (WordLength > 1 && WordFits && !WordFits(WordBuffer, WordLength)) {
        // Wider than a line can show: the piece before this character closes
        // the line, and the character begins the next.
        WordBuffer[--WordLength] = 0;
        FinishWord();
        WordBuffer[0] = static_cast<char>(c);
        WordLength = 1;
        broken = true;
      } else if (LineLength + WordLength + 1 >= kLineCapacity) {
        // A word that fills the rest of the line (a web address, a file
        // without blanks) ends the line here; the rest of it follows on the
        // next line.
        FinishWord();
      }
    } else {
      // Beyond the window the next byte is not known yet: it counts as
      // different, so the separator finishes the word.
      const bool last = WindowPos == kWindowSize - 1;
      const uint8_t next = last ? static_cast<uint8_t>(~c) : TextWindow[WindowPos + 1];
      const bool line_end = c == '\n' || c == '\r';
      const bool next_line_end = next == '\n' || next == '\r';
      if (c == '\t' && next != '\t') FinishWord();
      if (line_end && !next_line_end) FinishWord();
      if (c == ' ' && next != ' ') FinishWord();
    }
    if (WindowPos == kWindowSize - 1)
      refill();
    else
      ++WindowPos;
  }
  return false;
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
