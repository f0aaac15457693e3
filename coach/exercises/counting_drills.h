// The counting drills of exercises 5 and 7: three chains of digits, each
// with the number that the user counts in it, and a pyramid of letters
// with the letter to count. Plain C++, no platform headers.
#pragma once

#include "coach/shell/random.h"

namespace digit_chains {

inline constexpr int kChains = 3;
inline constexpr int kLength = 50;
// An inserted target takes three places; none starts after this position.
inline constexpr int kLastInsertAt = 46;
// Per chain, the tenths of the chance that a target is inserted at a place:
// the third chain gets its target half as often.
inline constexpr int kInsertChance[kChains] = {2, 2, 1};

struct Chains {
  // The digits of each chain, without terminator.
  char rows[kChains][kLength];
  // The target of each chain in its first three characters; the fourth is
  // drawn with them and never shown.
  char targets[kChains][4];
  // How often the target was inserted; a run of digits that equals it by
  // chance is not counted.
  int insert_count[kChains] = {0, 0, 0};
};

// New chains from `random`, every value taken modulo 10: the twelve target
// digits, then for each chain two values (a digit and a chance) at every
// place it reaches.
void Build(CourseRandom& random, Chains& chains);

}  // namespace digit_chains

namespace letter_pyramid {

// 19 lines of 39 characters: letters with single blanks between them,
// centred on column 18, and a line feed in the last column.
inline constexpr int kRows = 19, kColumns = 39;
inline constexpr int kLetters = 119;
using Grid = char[kRows][kColumns];

struct Pyramid {
  char target = 0;  // 'a'..'z'; 0 until the first pyramid
  int count = 0;    // letters of the grid equal to the target
  Grid grid;
};

// A new pyramid from `random`, every value taken modulo 26: the target
// letter first, then the letters row by row, left to right (120 values).
void Build(CourseRandom& random, Pyramid& pyramid);

}  // namespace letter_pyramid
