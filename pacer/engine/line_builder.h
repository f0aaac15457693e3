// The pacing engine's window-free part: building one line per tick out of
// the 200-byte text window, the words-per-minute measurement, and the ring
// of the last 100 lines with their replay. Plain C++, no platform headers.
#pragma once

#include <cstdint>
#include <functional>

#include "chunk_reader.h"

namespace pacer {

// Characters a line or a word can hold (and a slot of the history): a
// longer word is broken into lines of this length.
inline constexpr int kLineCapacity = 99;
inline constexpr int kHistorySlots = 100;

enum class PlayState { Playing = 1, Paused = 2, Stopped = 3 };
enum class ReplayMode { Normal, Repeat };

// One line per tick: words are finished at separators (blank, line feed,
// tab, zero; a run of equal separators finishes a word once), and the line
// is closed after the word that brings it to `LineThreshold` characters.
struct LineBuilder {
  uint8_t TextWindow[kWindowSize] = {};
  int WindowPos = 0;
  char LineBuffer[kLineCapacity + 1] = {};
  char WordBuffer[kLineCapacity + 1] = {};
  int WordLength = 0;
  int LineLength = 0;
  // Words of more than one character, since the measurement's last reset.
  float WordCount = 0;
  int LineThreshold = 18;

  // Builds the next line into LineBuffer. `next_chunk` is called when the
  // window is used up and refills TextWindow. True when the end of the text
  // (a zero byte) was met: the line is then empty and the words gathered
  // for it are dropped.
  bool BuildNextLine(const std::function<void()>& next_chunk);
  // Empties the line and the word being built.
  void ClearLine();

 private:
  void FinishWord();
};

// Words per minute from the lines built: recomputed on every line while
// warming up, then once every 25 lines.
struct SpeedMeter {
  int TickCount = 0;  // 1..25, cyclic; 0 before the first line
  bool MeasureWarmup = true;
  float Wpm = 0;
  int LinesCounted = 0;  // lines whose words WordCount holds
  // After each built line (also the empty one at the end of the text), with
  // the interval in force.
  void LineBuilt(float& WordCount, unsigned interval_ms);
};

// The ring of the lines shown and their replay by the Left arrow.
struct LineHistory {
  char Lines[kHistorySlots][kLineCapacity + 1] = {};
  int HistoryWrite = 0;  // slot of the next new line
  bool HistoryFull = false;
  int RewindCount = 0;  // lines still to replay
  ReplayMode Mode = ReplayMode::Normal;

  // Stores a new line in the slot HistoryWrite (the display then records
  // where it stood), and moves on to the next slot.
  void Store(const char* line);
  void Advance();
  // The Left arrow: three more lines to replay. Refused (false) while fewer
  // than 4 stored lines lie beyond those already due, and when the replay
  // would reach further back than the ring holds.
  bool RequestReplay();
  // The slot the next replayed line comes from.
  int ReplaySlot() const;
  // One replay tick: the line to show; `label` tells whether more replayed
  // lines follow (the "POWTÓRZENIE" label stays). Ends the replay after the
  // last one.
  const char* NextReplayLine(bool& label);
  // Back to an empty ring (a new file).
  void Reset();
};

}  // namespace pacer
