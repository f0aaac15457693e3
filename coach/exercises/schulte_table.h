// The number tables of exercises 3 and 4 and their stopwatch arithmetic.
// Plain C++, no platform headers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "coach/shell/random.h"

namespace schulte_table {

// The cells are 50 pixels square; the tables start at (390,148) (5x5) and
// (368,148) (6x6), where the background picture draws their grids.
inline constexpr int kCellSize = 50;
inline constexpr int kTableTop = 148;
inline constexpr int kLeft5 = 390, kLeft6 = 368;
inline constexpr int kMaxCells = 36;

// A new table of the numbers 1..cells in random order: the text of each
// cell, row after row. Each cell draws values (random value mod cells)
// until one names a number not yet placed; every draw, a rejected one too,
// costs one value. Returns the number of values drawn.
int BuildTable(CourseRandom& random, int cells, char (*cell_text)[3], int* used_numbers);

// Milliseconds from `start` to `now` of the system's millisecond clock,
// which wraps after 49.7 days: the unsigned difference, never negative.
inline std::uint32_t ElapsedMs(std::uint32_t start, std::uint32_t now) {
  return now - start;
}

// The stopwatch display: seconds with one decimal ("12.3").
void FormatSeconds(char* text, std::size_t size, double elapsed_ms);

}  // namespace schulte_table
