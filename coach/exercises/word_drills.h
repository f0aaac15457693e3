// The word drills of exercises 6 and 8: three words flashed one after
// another with the exposure the user sets, and four columns of words that
// grow longer towards their middle. Plain C++, no platform headers.
#pragma once

#include <string>

#include "coach/shell/random.h"

// A table of 40 words of one length (the course texts' Words3 .. Words12).
using WordTable = const char* const*;
inline constexpr int kTableWords = 40;

namespace flashed_words {

inline constexpr int kFlashes = 3;
inline constexpr int kWordLength = 12;
// The exposure at start-up.
inline constexpr double kStartExposureMs = 100;
// The longest pause that one exposure holds the program for: a flash is
// over within six of them, however far the user has raised the setting.
inline constexpr unsigned kMaxPauseMs = 1000;

// The index of the next flashed word: one value modulo 40.
inline int PickWord(CourseRandom& random) {
  return random.Below(kTableWords);
}
// A flashed word as the answer lists it: its 12 characters and three blanks.
std::string AnswerEntry(const char* word);
// Adds the entry of the `index`th flashed word (0..2) to the answer: the
// three entries are separated by ", ".
void AppendToAnswer(std::string& answer, int index, const char* word);

// Plus: 10 more, without limit. Minus: 10 less while above 10, then 1 less
// while above 0; 0 stays 0.
inline double ExposurePlus(double ms) {
  return ms + 10;
}
inline double ExposureMinus(double ms) {
  if (ms > 10) return ms - 10;
  if (ms > 0) return ms - 1;
  return ms;
}
// The exposure as the panel shows it: the whole milliseconds between three
// blanks on each side, which cover the digits of a longer earlier value.
std::string ExposureText(double ms);
// How long one exposure pauses: the whole milliseconds, at most kMaxPauseMs.
unsigned PauseMs(double ms);

}  // namespace flashed_words

namespace word_columns {

// The tables that the lines of a column draw from.
struct Tables {
  WordTable words3, words5, words7, words9, words12;
};

// The upper columns have 7 lines (3, 5, 7, 9, 7, 5, 3 characters), the
// lower ones 9 (3, 5, 7, 9, 12, 9, 7, 5, 3).
inline constexpr int kUpperLines = 7, kLowerLines = 9;

// A new column of `lines` (7 or 9) words, one value modulo 40 per word from
// the top down; each word is followed by a line feed.
std::string BuildColumn(CourseRandom& random, const Tables& tables, int lines);

}  // namespace word_columns
