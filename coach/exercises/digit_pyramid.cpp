/*
 * Fills the character grids of the digit pyramids of exercises 1 and 2 from the course's random
 * source. Each builder first sets the whole grid to blanks, so every cell that gets no digit stays
 * a space. The line feeds of the pair pyramid are put in by a separate call.
 */
#include "coach/exercises/digit_pyramid.h"

#include <cstring>

namespace digit_pyramid {

namespace {
char RandomDigit(CourseRandom& random) {
  return static_cast<char>('0' + random.Below(10));
}
}  // namespace

void BuildPairPyramid(CourseRandom& random, PairGrid& grid) {
  std::memset(grid, ' ', sizeof grid);
  // Row r spans columns 19-r..23+r, so row 0 has 5 cells and row 18 has 41. That is 437 draws, and
  // the 18 middle digits below bring the total to 455.
  for (int r = 0; r < kPairRows; ++r)
    for (int c = 19 - r; c <= 23 + r; ++c) grid[r][c] = RandomDigit(random);
  // The inner digits were drawn only to keep the order of the values.
  for (int r = 1; r < kPairRows; ++r)
    for (int c = 21 - r; c <= 21 + r; ++c) grid[r][c] = ' ';
  for (int r = 1; r < kPairRows; ++r) grid[r][21] = RandomDigit(random);
}

void PutPairLineFeeds(PairGrid& grid) {
  // Touches only column 42, so the digits already in the grid are kept.
  for (auto& row : grid) row[kPairColumns - 1] = '\n';
}

void BuildFullPyramid(CourseRandom& random, FullGrid& grid) {
  std::memset(grid, ' ', sizeof grid);
  for (int r = 0; r < kFullRows; ++r)
    for (int c = 17 - r; c <= 17 + r; c += 2) grid[r][c] = RandomDigit(random);
  for (auto& row : grid) row[kFullColumns - 1] = '\n';
}

}  // namespace digit_pyramid
