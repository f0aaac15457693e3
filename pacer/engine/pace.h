// The pacer's arithmetic: the pace (milliseconds per line) and its speed
// steps, and where each display scheme puts a line. Plain C++, no platform
// headers.
#pragma once

#include "pacer/engine/line_builder.h"

namespace pacer {

// The speed the pacer starts with, and so its first interval: 750 ms.
inline constexpr double kNominalWpm = 400.0;
inline constexpr unsigned kInitialInterval = static_cast<unsigned>(300000 / kNominalWpm);
// A window timer ticks at most every 10 ms: no pace is set below it, nor
// above a minute per line.
inline constexpr unsigned kShortestInterval = 10;
inline constexpr unsigned kLongestInterval = 60000;
// Speed-ups stop at this interval, slow-downs at the next.
inline constexpr unsigned kSpeedUpLimit = 35;
inline constexpr unsigned kSlowDownLimit = 2000;

enum class SpeedStep { Plus, PlusPlus, Minus, MinusMinus };

// A step of the speed buttons: the factor comes from the shown speed `Wpm`,
// which it scales, and divides the interval. False (nothing changed) when
// the step is refused: every step while stopped, a speed-up at 35 ms or
// less, a slow-down at 2000 ms or more.
bool ApplySpeedStep(SpeedStep step, PlayState state, float& Wpm, unsigned& interval_ms, double& StepFactor);

// The factor of a step at the shown speed `wpm`: above 1 for a speed-up,
// strictly between 0 and 1 for a slow-down.
double StepFactorFor(SpeedStep step, float wpm);

// Where the display schemes put the lines.
struct SchemePositions {
  static constexpr int RowCount = 18;     // rows of scheme 2
  static constexpr int Scheme3Rows = 10;  // rows of scheme 3
  // Scheme 3 lines start inside the reading area's black (which begins at
  // x 182, beside its frame)...
  static constexpr int Scheme3Left = 190;
  static constexpr int Scheme3Right = 790;  // ...and end before this
  int Row = 0;
  float PenX = 0;  // from Scheme3Left
  int HistoryX[kHistorySlots] = {};
  int HistoryRow[kHistorySlots] = {};

  // Scheme 2: the top of the row of the next line; moves on a row.
  int NextScheme2Top();
  // Scheme 3: the rectangle (left, top, right, bottom) of a line `width`
  // pixels wide, recorded for the history slot; moves the pen beyond it. A
  // line wider than the row gets the whole row.
  struct Box {
    int left, top, right, bottom;
  };
  Box PlaceScheme3(int width, int history_slot);
  // The Left arrow: scheme 2 goes back three rows; scheme 3 goes to where
  // the line of `slot` stood.
  void RewindScheme2();
  void RewindScheme3(int slot);
  // Play from the stopped state and the scheme choices start from the top.
  void Reset() {
    Row = 0;
    PenX = 0;
  }
};

}  // namespace pacer
