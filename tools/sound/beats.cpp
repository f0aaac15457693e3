// lumetra-beats: times the metronome's beats as they reach the sound output,
// for the benchmark (scripts/bench-metronom.sh).
//
//   lumetra-beats listen <fifo>            prints the arrival time (ms) of each click
//   lumetra-beats report <rhythm> <cycles> [what]
//                                          reads such times, prints the errors
//
// `listen` reads 16-bit samples from a named pipe that ALSA's file plugin
// writes, and stamps each click with the monotonic clock when its first
// samples arrive. `report` lines the times up with the rhythm's schedule:
// the first wait is the one its timer holds at start (300 ms for rhythm 1,
// 1000 ms for the others), then the table's intervals from its second place.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "tools/sound/onsets.h"
#include "metronom/rhythm.h"

namespace {

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int Listen(const char* fifo) {
  // Read and write: the pipe stays open between the writer's opens.
  const int fd = open(fifo, O_RDWR);
  if (fd < 0) {
    std::perror(fifo);
    return 1;
  }
  sound::OnsetDetector onsets;
  std::vector<int16_t> buf(8192);
  for (;;) {
    const ssize_t n = read(fd, buf.data(), buf.size() * sizeof(int16_t));
    if (n <= 0) break;
    const double t = NowMs();
    if (onsets.Feed(buf.data(), static_cast<size_t>(n) / sizeof(int16_t)) > 0) {
      std::printf("%.3f\n", t);
      std::fflush(stdout);
    }
  }
  return 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * v.size())) - (p > 0 ? 1 : 0));
  return v[i];
}

int Report(int n, int cycles, const std::string& what) {
  std::vector<double> t;
  for (double v; std::cin >> v;) t.push_back(v);
  const rhythm::Pattern& p = rhythm::kPatterns[n - 1];
  const unsigned first_wait[rhythm::kRhythms] = {300, 1000, 1000};
  const size_t wanted =
      2 + static_cast<size_t>(cycles) * p.beats;  // the click's beat, the first wait, the cycles
  if (t.size() < wanted) {
    std::printf("rhythm %d %s: %zu beats, %zu wanted for %d cycles\n", n, what.c_str(), t.size(), wanted,
                cycles);
    return 1;
  }
  t.resize(wanted);
  // The schedule: where each beat belongs, from the first.
  std::vector<double> place(wanted, 0);
  for (size_t k = 1; k < wanted; ++k)
    place[k] = place[k - 1] + (k == 1 ? first_wait[n - 1] : p.intervals[(k - 1) % p.beats]);
  std::vector<double> interval_error, place_error;
  for (size_t k = 1; k < wanted; ++k)
    interval_error.push_back(std::abs((t[k] - t[k - 1]) - (place[k] - place[k - 1])));
  // Places against the grid, the grid set on the median offset of all beats.
  std::vector<double> offsets;
  for (size_t k = 0; k < wanted; ++k) offsets.push_back(t[k] - place[k]);
  const double offset = Percentile(offsets, 0.5);
  for (size_t k = 0; k < wanted; ++k) place_error.push_back(std::abs(offsets[k] - offset));
  // Drift: how far the last cycle lies off the grid against the first (the
  // median of each cycle's beats, so that one late beat does not count).
  auto cycle_offset = [&](size_t first) {
    return Percentile(std::vector<double>(offsets.begin() + first, offsets.begin() + first + p.beats), 0.5);
  };
  const double drift = cycle_offset(wanted - p.beats) - cycle_offset(1);
  std::printf(
      "rhythm %d %-6s %4zu beats  interval error median %4.1f ms  p99 %4.1f ms  max %4.1f ms  |  "
      "place error median %4.1f ms  p99 %4.1f ms  max %4.1f ms  |  drift over %d cycles %+5.1f ms\n",
      n, what.c_str(), wanted, Percentile(interval_error, 0.5), Percentile(interval_error, 0.99),
      Percentile(interval_error, 1.0), Percentile(place_error, 0.5), Percentile(place_error, 0.99),
      Percentile(place_error, 1.0), cycles, drift);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "listen" && argc == 3) return Listen(argv[2]);
  if (mode == "report" && (argc == 4 || argc == 5))
    return Report(std::atoi(argv[2]), std::atoi(argv[3]), argc == 5 ? argv[4] : "");
  std::cerr << "usage: lumetra-beats listen <fifo> | report <rhythm> <cycles> [what]\n";
  return 2;
}
