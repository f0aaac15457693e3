#include "pacer/engine/pace.h"

#include <algorithm>
#include <cmath>

namespace pacer {

namespace {

int StepSize(SpeedStep step) {
  return step == SpeedStep::Plus || step == SpeedStep::Minus ? 30 : 150;
}

bool SpeedsUp(SpeedStep step) {
  return step == SpeedStep::Plus || step == SpeedStep::PlusPlus;
}

}  // namespace

double StepFactorFor(SpeedStep step, float wpm) {
  const long double k = StepSize(step);
  if (wpm <= 0) {
    // No speed measured yet (right after play or a stop): the step of the
    // pace the pacer starts with, as a speed-up there and its inverse as a
    // slow-down, so that one step undoes the other.
    const long double up = (kNominalWpm + k) / (kNominalWpm + 1);
    return static_cast<double>(SpeedsUp(step) ? up : 1 / up);
  }
  const long double w = wpm;
  if (SpeedsUp(step)) return static_cast<double>((w + k) / (w + 1));
  // Above 160 words per minute a slow-down takes k (plus one) from the
  // speed. At lower speeds that would reach zero or below, so there it
  // undoes the speed-up of the same size: the factor stays above 0 and
  // below 1 at every speed, and a step down after a step up comes back to
  // the pace before them.
  if (w > 160) return static_cast<double>((w - k) / (w + 1));
  return static_cast<double>((w + 1) / (w + k));
}

bool ApplySpeedStep(SpeedStep step, PlayState state, float& Wpm, unsigned& interval_ms, double& StepFactor) {
  if (state == PlayState::Stopped) return false;
  if (SpeedsUp(step) ? interval_ms <= kSpeedUpLimit : interval_ms >= kSlowDownLimit) return false;
  const bool measured = Wpm > 0;
  StepFactor = StepFactorFor(step, Wpm);
  Wpm = static_cast<float>(Wpm * StepFactor);
  // Without a measured speed the interval is rounded, so that a step and
  // the step back meet the same pace again.
  const double exact = static_cast<double>(interval_ms) / StepFactor;
  const double next = measured ? std::trunc(exact) : std::round(exact);
  interval_ms = static_cast<unsigned>(
      std::clamp(next, static_cast<double>(kShortestInterval), static_cast<double>(kLongestInterval)));
  return true;
}

int SchemePositions::NextScheme2Top() {
  const int top = static_cast<int>(101.5625 + 19.53125 * Row);
  Row = (Row + 1) % RowCount;
  return top;
}

SchemePositions::Box SchemePositions::PlaceScheme3(int width, int history_slot) {
  if (width + Scheme3Left + PenX > Scheme3Right) {
    PenX = 0;
    Row = (Row + 1) % Scheme3Rows;
  }
  // A line wider than a whole row wraps within it rather than running past
  // its end.
  const Box box{static_cast<int>(Scheme3Left + PenX), 130 + 30 * Row,
                std::min(static_cast<int>(Scheme3Left + PenX + width), Scheme3Right), 450 + 30 * Row};
  const int slot = (history_slot % kHistorySlots + kHistorySlots) % kHistorySlots;
  HistoryX[slot] = static_cast<int>(PenX);
  HistoryRow[slot] = Row;
  PenX += width;
  return box;
}

void SchemePositions::RewindScheme2() {
  Row = Row >= 3 ? Row - 3 : RowCount - (3 - Row);
}

void SchemePositions::RewindScheme3(int slot) {
  slot = (slot % kHistorySlots + kHistorySlots) % kHistorySlots;
  // A position from another scheme's rows is brought into this one's.
  Row = HistoryRow[slot] % Scheme3Rows;
  PenX = static_cast<float>(HistoryX[slot]);
}

}  // namespace pacer
