// The metronome's schedule: the beats that the rhythm buttons, Play and Stop
// give, at the times the rhythms' tables give them, and no drift however
// late each beat is handled.
#include "metronom/rhythm.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

using rhythm::Metronome;

constexpr unsigned kLayout[rhythm::kRhythms] = {300, 1000, 1000};

struct Action {
  uint32_t at;
  std::function<void(Metronome&, uint32_t)> run;
  bool beats;  // a rhythm button beats at once
};

Action Choose(uint32_t at, int n) {
  return {at, [n](Metronome& m, uint32_t t) { m.Choose(n, t); }, true};
}
Action Play(uint32_t at) {
  return {at, [](Metronome& m, uint32_t t) { m.Resume(t); }, false};
}
Action Stop(uint32_t at) {
  return {at, [](Metronome& m, uint32_t) { m.Stop(); }, false};
}

// Runs the clicks and the timer's beats until `end`; each timer beat is
// handled `late(k)` ms after it is due. Returns the times of all beats.
std::vector<uint32_t> Simulate(
    Metronome& m, std::vector<Action> actions, uint32_t end,
    const std::function<uint32_t()>& late = [] { return 0u; }) {
  std::vector<uint32_t> beats;
  size_t next = 0;
  uint32_t handled_at = 0;  // when the pending timer beat will be handled
  bool pending = false;
  for (;;) {
    if (m.Running() && !pending) {
      handled_at = m.Due() + late();
      pending = true;
    }
    const bool user = next < actions.size() && (!pending || actions[next].at <= handled_at);
    const uint32_t t = user ? actions[next].at : pending ? handled_at : end + 1;
    if (t > end) break;
    if (user) {
      actions[next].run(m, t);
      if (actions[next].beats) beats.push_back(t);
      ++next;
      pending = false;  // the schedule may have changed
    } else {
      beats.push_back(t);
      m.Beat(t);
      pending = false;
    }
  }
  return beats;
}

TEST(Rhythm, ButtonsPlayAndStopGiveTheBeatsOfTheTables) {
  struct Case {
    const char* what;
    std::vector<Action> actions;
    uint32_t end;
    std::vector<uint32_t> beats;
  } cases[] = {
      {"Play at start: rhythm 1 without a first beat, then 800 ms", {Play(0)}, 2300, {300, 1100, 1400, 2200}},
      {"Rytm2 first: a beat at once, the layout's 1000 ms, then the cycle from its second place",
       {Choose(0, 2)},
       5300,
       {0, 1000, 1300, 1600, 1900, 2500, 3100, 3700, 4300, 4900, 5200}},
      {"Rytm1 while rhythm 1 plays: an extra beat, the running period goes on, the counter restarts",
       {Choose(0, 1), Choose(1200, 1)},
       2600,
       {0, 300, 1100, 1200, 1400, 2200, 2500}},
      {"Stop, then Play: the cycle goes on where it stopped",
       {Choose(0, 1), Stop(1200), Play(5000)},
       6600,
       {0, 300, 1100, 5300, 6100}},
      {"Rhythm 3, then Rytm1: an immediate beat and the interval that timer holds",
       {Choose(0, 3), Choose(1700, 1)},
       2900,
       {0, 1000, 1200, 1500, 1700, 2000, 2800}},
      {"Stop silences every rhythm", {Choose(0, 2), Stop(1100)}, 8000, {0, 1000}},
  };
  for (const auto& c : cases) {
    Metronome m(kLayout);
    EXPECT_EQ(Simulate(m, c.actions, c.end), c.beats) << c.what;
  }
}

TEST(Rhythm, LateHandlingNeverAddsUp) {
  // Every beat is handled up to 15 ms late (a coarse system timer); after
  // 100 cycles each rhythm is still on its grid.
  std::mt19937 random(7);
  std::uniform_int_distribution<uint32_t> lateness(0, 15);
  for (int n = 1; n <= rhythm::kRhythms; ++n) {
    Metronome m(kLayout);
    const uint32_t first = kLayout[n - 1];
    const uint32_t end = 100 * rhythm::CycleMs(n) + first;
    const auto beats = Simulate(m, {Choose(0, n)}, end + 20, [&] { return lateness(random); });
    const auto& p = rhythm::kPatterns[n - 1];
    ASSERT_EQ(beats.size(), static_cast<size_t>(100 * p.beats + 2)) << "rhythm " << n;
    uint32_t ideal = first;  // the grid: the first wait, then the table from its second place
    for (size_t k = 1; k < beats.size(); ++k) {
      EXPECT_GE(beats[k], ideal) << "rhythm " << n << " beat " << k;
      EXPECT_LE(beats[k], ideal + 15) << "rhythm " << n << " beat " << k;
      ideal += p.intervals[k % p.beats];
    }
  }
}

TEST(Rhythm, ABeatHandledFarTooLateStartsAfreshInsteadOfABurst) {
  Metronome m(kLayout);
  m.Choose(2, 0);
  ASSERT_EQ(m.Due(), 1000u);
  m.Beat(5000);  // the program was held up for four seconds
  EXPECT_EQ(m.Due(), 5300u) << "the next beat follows the one just played";
  m.Beat(5301);
  EXPECT_EQ(m.Due(), 5600u) << "and then the grid again";
}

}  // namespace
