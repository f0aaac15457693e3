/*
 * Holds the rhythms' schedule: Choose or Resume enables one timer and gives it a due time, Beat
 * steps the shared counter and places the next due time, and Running and Due tell the caller which
 * timer to wait on and until when.
 */
#include "metronom/rhythm.h"

namespace rhythm {

unsigned CycleMs(int n) {
  const Pattern& p = kPatterns[n - 1];
  unsigned sum = 0;
  for (int i = 0; i < p.beats; ++i) sum += p.intervals[i];
  return sum;
}

Metronome::Metronome(const unsigned (&initial_intervals)[kRhythms]) {
  for (int i = 0; i < kRhythms; ++i) timers_[i].interval = initial_intervals[i];
}

void Metronome::Enable(int n, uint32_t now) {
  for (int i = 1; i <= kRhythms; ++i) {
    Timer& t = timers_[i - 1];
    if (i != n) {
      t.enabled = false;
    } else if (!t.enabled) {  // a timer that runs keeps its period
      t.enabled = true;
      t.due = now + t.interval;
    }
  }
}

void Metronome::Choose(int n, uint32_t now) {
  CurrentRhythm = n;
  Enable(n, now);
  BeatCounter = 0;
}

void Metronome::Resume(uint32_t now) {
  Enable(CurrentRhythm, now);
}

void Metronome::Stop() {
  for (Timer& t : timers_) t.enabled = false;
}

int Metronome::Running() const {
  for (int i = 0; i < kRhythms; ++i)
    if (timers_[i].enabled) return i + 1;
  return 0;
}

uint32_t Metronome::Due() const {
  const int n = Running();
  return n ? timers_[n - 1].due : 0;
}

void Metronome::Beat(uint32_t now) {
  const int n = Running();
  if (!n) return;
  Timer& t = timers_[n - 1];
  const Pattern& p = kPatterns[n - 1];
  // For rhythm 1 with the counter at 5, (5 + 1) % 6 gives 0, so the next interval is 300.
  BeatCounter = (BeatCounter + 1) % p.beats;
  t.interval = p.intervals[BeatCounter];
  // The signed difference stays right when the millisecond clock wraps past 2^32.
  const int32_t late = static_cast<int32_t>(now - t.due);
  // With due 1000 and interval 800, a beat at 1900 is 900 late, so the next is due at 2700; a beat
  // at 1500 keeps the schedule at 1800.
  t.due = late > static_cast<int32_t>(t.interval) ? now + t.interval : t.due + t.interval;
}

}  // namespace rhythm
