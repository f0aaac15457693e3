// The three click rhythms and the timers that beat them, on a clock of
// milliseconds. Plain C++ without the platform, so that the schedule can be
// checked natively.
//
// Each rhythm has a timer that holds an interval. A rhythm button beats at
// once, resets the shared counter and enables its own timer (a timer that
// already runs keeps its running period); each beat of a timer steps the
// counter and sets the interval that the pattern gives for the new counter.
// The next beat is placed that interval after the beat's own place in the
// schedule, not after the moment the beat was handled, so that late
// handling never adds up: the rhythm keeps its tempo however long it runs.
#pragma once

#include <cstdint>

namespace rhythm {

constexpr int kRhythms = 3;

struct Pattern {
  int beats;              // beats in a cycle
  unsigned intervals[8];  // the interval after a beat, by the counter after that beat
};

// Rhythm 1 (a cycle of 4200 ms), rhythm 2 (3900 ms), rhythm 3 (3100 ms).
inline constexpr Pattern kPatterns[kRhythms] = {
    {6, {300, 800, 300, 800, 800, 1200}},
    {8, {600, 300, 300, 300, 600, 600, 600, 600}},
    {7, {500, 200, 300, 500, 200, 200, 1200}},
};

// The length of one cycle of rhythm n (1..3).
unsigned CycleMs(int n);

class Metronome {
 public:
  // The intervals that the three timers hold at start (their layout values).
  explicit Metronome(const unsigned (&initial_intervals)[kRhythms]);

  // A rhythm button (n = 1..3) at time `now`: the caller plays the first
  // beat at once.
  void Choose(int n, uint32_t now);
  // Play: the last chosen rhythm goes on after the interval its timer holds,
  // with no beat now.
  void Resume(uint32_t now);
  // Stop: every timer off; rhythm, counter and intervals are kept.
  void Stop();

  // The rhythm whose timer runs (1..3), or 0 when all are off.
  int Running() const;
  // When the running timer's next beat is due.
  uint32_t Due() const;
  // The running timer's beat: the caller plays it; the counter steps on and
  // the next beat is placed. `now` is when the beat is played: a beat that
  // comes more than a whole interval late starts the schedule afresh from
  // it instead of hurrying to catch up.
  void Beat(uint32_t now);

  int CurrentRhythm = 1;  // the rhythm chosen last, the one that Play resumes
  int BeatCounter = 0;    // the last beat's place in its pattern, shared by all rhythms
  unsigned Interval(int n) const { return timers_[n - 1].interval; }

 private:
  struct Timer {
    unsigned interval = 1000;
    bool enabled = false;
    uint32_t due = 0;
  };
  void Enable(int n, uint32_t now);
  Timer timers_[kRhythms];
};

}  // namespace rhythm
