// The course's one random generator: every digit, letter, word choice and
// table order comes from it. A linear congruential generator seeded with 1
// at start-up and never again, so every run shows the same sequence.
// Plain C++, no platform headers.
#pragma once

#include <cstdint>

class CourseRandom {
 public:
  // Seeds with 1; the seeding itself draws one value.
  CourseRandom() { Seed(1); }
  void Seed(uint32_t seed) {
    state_ = seed;
    Next();
  }
  // 0..32767: bits 16-30 of the new state.
  int Next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }
  // A value modulo n, as the exercises take it.
  int Below(int n) { return Next() % n; }

 private:
  uint32_t state_ = 0;
};

// The generator of the running program.
CourseRandom& Random();
