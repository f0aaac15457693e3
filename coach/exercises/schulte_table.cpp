/*
 * Fills a Schulte table with the numbers 1..cells in random order by drawing until an unused
 * number comes up, and formats stopwatch milliseconds as seconds.
 */
#include "coach/exercises/schulte_table.h"

#include <cstdio>

#include "coach/exercises/number_text.h"

namespace schulte_table {

int BuildTable(CourseRandom& random, int cells, char (*cell_text)[3], int* used_numbers) {
  for (int v = 0; v < cells; ++v) used_numbers[v] = 0;
  int draws = 0;
  for (int k = 0; k < cells; ++k) {
    int v;
    do {
      v = random.Below(cells);
      ++draws;
      // This runs on every draw, so a rejected draw's text is overwritten by the next one and the
      // cell keeps the accepted number's text.
      NumberToText(v + 1, cell_text[k]);
    } while (used_numbers[v] == 1);
    used_numbers[v] = 1;
  }
  return draws;
}

void FormatSeconds(char* text, std::size_t size, double elapsed_ms) {
  std::snprintf(text, size, "%.1f", elapsed_ms * 0.001);
}

}  // namespace schulte_table
