// The digit pyramids of exercises 1 and 2: grids of digits, blanks and line
// feeds that the screens draw as one text, each line centred. Plain C++,
// no platform headers.
#pragma once

#include "coach/shell/random.h"

namespace digit_pyramid {

// Exercise 1: 19 lines; row r holds a pair of digits on each side, r + 1
// columns out from the middle digit (column 21). Column 42 is the line feed.
inline constexpr int kPairRows = 19, kPairColumns = 43;
using PairGrid = char[kPairRows][kPairColumns];
// A new pyramid from `random`, always 455 values in the same order: every
// cell of a full triangle is drawn, the inner ones are blanked again, then
// the middle digits are drawn top to bottom.
void BuildPairPyramid(CourseRandom& random, PairGrid& grid);
// Puts the line feed into the last column of every row.
void PutPairLineFeeds(PairGrid& grid);

// Exercise 2: 17 lines; row r holds r + 1 digits with single blanks between
// them, centred on column 17. Column 34 is the line feed.
inline constexpr int kFullRows = 17, kFullColumns = 35;
using FullGrid = char[kFullRows][kFullColumns];
// A new pyramid from `random`: 153 values, line feeds included.
void BuildFullPyramid(CourseRandom& random, FullGrid& grid);

}  // namespace digit_pyramid
