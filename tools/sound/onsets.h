// Finds the clicks in a stream of 16-bit samples: a click begins where the
// signal turns loud after a stretch of silence. Plain C++, shared by the
// metronome's tests (which count the clicks that a test run's sound output
// wrote to a file) and its benchmark (which times them as they arrive).
#pragma once

#include <cstdint>
#include <cstdlib>

namespace sound {

class OnsetDetector {
 public:
  // `loud`: the level that a click exceeds; `quiet_samples`: the silence
  // that must come before a click (longer than any pause inside one).
  explicit OnsetDetector(int loud = 3000, long quiet_samples = 2205)
      : loud_(loud), quiet_needed_(quiet_samples) {}
  // Feeds samples; returns how many clicks begin among them.
  int Feed(const int16_t* samples, size_t n) {
    int onsets = 0;
    for (size_t i = 0; i < n; ++i) {
      if (std::abs(static_cast<int>(samples[i])) > loud_) {
        if (quiet_ >= quiet_needed_) ++onsets;
        quiet_ = 0;
      } else if (quiet_ < quiet_needed_) {
        ++quiet_;
      }
    }
    return onsets;
  }

 private:
  int loud_;
  long quiet_needed_;
  long quiet_ = 1L << 30;  // a stream begins in silence
};

}  // namespace sound
