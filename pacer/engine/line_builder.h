// The pacing engine's window-free part: building one line per tick out of
// the 200-byte text window, the words-per-minute measurement, and the ring
// of the last 100 lines with their replay. Plain C++, no platform headers.
#pragma once

#include <cstdint>
#include <functional>

#include "pacer/engine/chunk_reader.h"

namespace pacer {

// Characters a line or a word can hold (and a slot of the history): a
// longer word is broken into lines of this length.
inline constexpr int kLineCapacity = 99;
inline constexpr int kHistorySlots = 100;

enum class PlayState { Playing = 1, Paused = 2, Stopped = 3 };
enum class ReplayMode { Normal, Repeat };

// One line per tick: words are finished at separators (blank, line feed,
// carriage return, tab, zero; a run of equal separators finishes a word
// once), and the line is closed after the word that brings it to
// `LineThreshold` characters.
struct LineBuilder {
  uint8_t TextWindow[kWindowSize] = {};
  int WindowPos = 0;
  // The zeros behind the window's last byte are not the end of the text:
  // the reader stopped inside a long run of separators and goes on with
  // the next chunk (set by Refill).
  bool MoreText = false;
  char LineBuffer[kLineCapacity + 1] = {};
  char WordBuffer[kLineCapacity + 1] = {};
  int WordLength = 0;
  int LineLength = 0;
  // Words of more than one character, since the measurement's last reset.
  float WordCount = 0;
  int LineThreshold = 18;
  // Whether a word of `length` characters, with its blank, fits the widest
  // line the display can show; unset, only the capacity limits a word. A
  // word that would grow beyond it is broken: the piece that fits closes
  // the line and the rest begins the next.
  std::function<bool(const char* word, int length)> WordFits;

  // Builds the next line into LineBuffer. `next_chunk` is called when the
  // window is used up and refills it (through Refill). The words gathered
  // when the end of the text is met are the last line; the call after it
  // returns true with an empty line: the end of the text.
  bool BuildNextLine(const std::function<void()>& next_chunk);
  // The next chunk of `reader` into the window, taken from its start.
  void Refill(ChunkReader& reader);
  // An empty window: the end of the text at once.
  void ClearWindow();
  // Empties the line and the word being built.
  void ClearLine();

 private:
  void FinishWord();
  bool LineHasText() const;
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
