/*
 * Fills the two counting drills from the course's random source: digit chains with three-digit
 * targets put in at random places, and a letter pyramid whose matches with the target letter are
 * counted while it is built. Each Build writes every place of its output, so one struct serves all
 * Starts.
 */
#include "coach/exercises/counting_drills.h"

#include <cstring>

namespace digit_chains {

void Build(CourseRandom& random, Chains& chains) {
  for (int& count : chains.insert_count) count = 0;
  for (auto& target : chains.targets)
    for (char& digit : target) digit = static_cast<char>('0' + random.Below(10));
  for (int c = 0; c < kChains; ++c) {
    int position = 0;
    while (position < kLength) {
      // Both values are drawn at every place, also where the target goes in.
      const int digit = random.Below(10);
      const int chance = random.Below(10);
      // Example: chain 2 has chance 1, so only a drawn 0 inserts its target there; at position 47
      // no target fits, and the drawn digit is written instead.
      if (chance < kInsertChance[c] && position <= kLastInsertAt) {
        std::memcpy(chains.rows[c] + position, chains.targets[c], 3);
        ++chains.insert_count[c];
        position += 3;
      } else {
        chains.rows[c][position++] = static_cast<char>('0' + digit);
      }
    }
  }
}

}  // namespace digit_chains

namespace letter_pyramid {

void Build(CourseRandom& random, Pyramid& pyramid) {
  pyramid.target = static_cast<char>('a' + random.Below(26));
  pyramid.count = 0;
  std::memset(pyramid.grid, ' ', sizeof pyramid.grid);
  int half = 0;
  for (int row = 0; row < kRows; ++row) {
    if (row % 2 == 0) ++half;
    // Row r has half = r/2 + 1 and holds half + 1 letters two columns apart: rows 0 and 1 get two
    // (columns 17, 19), row 18 gets eleven (8 to 28), 119 in all.
    for (int column = 18 - half; column < 19 + half; column += 2) {
      const char letter = static_cast<char>('a' + random.Below(26));
      if (letter == pyramid.target) ++pyramid.count;
      pyramid.grid[row][column] = letter;
    }
    pyramid.grid[row][kColumns - 1] = '\n';
  }
}

}  // namespace letter_pyramid
