// The arithmetic of the reading tests, free of any window: the reading time,
// the marks of the six answers, the reading speed and the comprehension
// percent, and their texts.
#pragma once

#include <cstdint>
#include <cstdio>

namespace test_results {

inline constexpr int kQuestions = 6;

// Milliseconds from `start` to `now`, both readings of the system's 32-bit
// millisecond counter (`start` kept as a double): the difference is taken in
// 32 bits, so that it stays right when the counter wraps (after 49.7 days).
inline double ElapsedMs(double start, std::uint32_t now) {
  return static_cast<double>(now - static_cast<std::uint32_t>(start));
}
// ChosenAnswers of a question left without an answer.
inline constexpr std::int32_t kNoAnswer = 100;

// Marks each answer against the key (true: right) and returns the number of
// right answers. A missing answer never equals a key of 1, 2 or 3.
inline int MarkAnswers(const std::int32_t (&key)[kQuestions], const std::int32_t (&chosen)[kQuestions],
                       bool (&right)[kQuestions]) {
  int count = 0;
  for (int i = 0; i < kQuestions; ++i) {
    right[i] = key[i] == chosen[i];
    if (right[i]) ++count;
  }
  return count;
}

// How far the mark of question i + 1 stands below the mark of question i:
// the rows of the table in the background picture are not evenly spaced.
inline constexpr int kMarkRowSteps[kQuestions - 1] = {38, 38, 37, 38, 37};

// Words per minute: the words times 60 in integers, the division at extended
// precision. A reading takes at least the time between two clicks.
inline double ReadingSpeed(int word_count, double reading_time_ms) {
  const int words_times_60 = word_count * 60;
  return static_cast<double>(static_cast<long double>(words_times_60) /
                             (static_cast<long double>(reading_time_ms) * 0.001L));
}

// Share of right answers, in percent.
inline double ComprehensionPercent(int correct) {
  return static_cast<double>(correct * 100 * (1.0L / 6));
}

// The speed in the screen's format ("%.1f" followed by its words).
template <std::size_t N>
void FormatSpeed(char (&out)[N], const char* format, double speed) {
  std::snprintf(out, N, format, speed);
}

// "83.3 %"
template <std::size_t N>
void FormatPercent(char (&out)[N], double percent) {
  std::snprintf(out, N, "%.1f %%", percent);
}

}  // namespace test_results
