// The content of exercises 1-4 as the generators make it from the course's
// one random generator: digit pyramids, number tables, the stopwatch's
// arithmetic, and the small number texts of the exercise screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "coach/exercises/digit_pyramid.h"
#include "coach/exercises/number_text.h"
#include "coach/exercises/schulte_table.h"

namespace {

using digit_pyramid::FullGrid;
using digit_pyramid::PairGrid;

// The generator as a run finds it before any exercise has drawn a value.
CourseRandom FreshRun() {
  // A default-constructed generator. Every ValueAfter comparison counts its draws from this same
  // start.
  return CourseRandom();
}

// Copies the cells from `from` up to, but not including, `to`, so Row(grid, 0, 19, 24) is columns
// 19 to 23.
template <class Grid>
std::string Row(const Grid& grid, int r, int from, int to) {
  return std::string(grid[r] + from, grid[r] + to);
}

// The values a generator gives after `skip` draws, to tell where a
// pyramid or table left the sequence.
int ValueAfter(int skip) {
  // Draws `skip` values and returns the next one: ValueAfter(455) is the 456th value of a fresh
  // run.
  CourseRandom r = FreshRun();
  for (int i = 0; i < skip; ++i) r.Next();
  return r.Next();
}

TEST(NumberToText, OneOrTwoDigitsAndNothingBeyond99) {
  struct Case {
    int n;
    const char* text;
  } cases[] = {{0, "0"}, {7, "7"}, {10, "10"}, {36, "36"}, {99, "99"}, {100, "xy"}, {250, "xy"}, {-1, "xy"}};
  for (const auto& c : cases) {
    // The buffer starts as "xy", so an input that writes nothing shows: 100, 250 and -1 leave it
    // unchanged.
    char text[3] = {'x', 'y', '\0'};
    NumberToText(c.n, text);
    EXPECT_STREQ(text, c.text) << c.n;
  }
}

TEST(DigitPyramid, FirstPairPyramidOfARunAndItsShape) {
  CourseRandom random = FreshRun();
  PairGrid grid;
  digit_pyramid::BuildPairPyramid(random, grid);
  // The line feeds come from this separate call; the check of column 42 below depends on it.
  digit_pyramid::PutPairLineFeeds(grid);
  EXPECT_EQ(Row(grid, 0, 19, 24), "02067");
  EXPECT_EQ(Row(grid, 1, 18, 25), "55 9 81");
  EXPECT_EQ(Row(grid, 2, 17, 26), "92  5  91");
  for (int r = 0; r < digit_pyramid::kPairRows; ++r) {
    for (int c = 0; c < digit_pyramid::kPairColumns - 1; ++c) {
      // Row 0 has five digits in columns 19 to 23. Each later row r has two digits at 19-r and
      // 20-r, one at 21, and two at 22+r and 23+r. For row 1 that is 18, 19, 21, 23, 24, matching
      // "55 9 81" read from column 18.
      const bool digit =
          r == 0 ? c >= 19 && c <= 23 : c == 19 - r || c == 20 - r || c == 21 || c == 22 + r || c == 23 + r;
      const char cell = grid[r][c];
      EXPECT_EQ(cell >= '0' && cell <= '9', digit) << "row " << r << " column " << c;
      if (!digit) {
        EXPECT_EQ(cell, ' ') << "row " << r << " column " << c;
      }
    }
    EXPECT_EQ(grid[r][42], '\n') << "row " << r;
  }
  // If the next value equals the 456th of a fresh run, the build drew exactly 455 values.
  EXPECT_EQ(random.Next(), ValueAfter(455)) << "a pyramid takes exactly 455 values";
}

TEST(DigitPyramid, FirstFullPyramidOfARunAndItsShape) {
  CourseRandom random = FreshRun();
  FullGrid grid;
  digit_pyramid::BuildFullPyramid(random, grid);
  EXPECT_EQ(Row(grid, 0, 17, 18), "0");
  EXPECT_EQ(Row(grid, 1, 16, 19), "2 0");
  EXPECT_EQ(Row(grid, 2, 15, 20), "6 7 5");
  for (int r = 0; r < digit_pyramid::kFullRows; ++r) {
    int digits = 0;
    for (int c = 0; c < digit_pyramid::kFullColumns - 1; ++c) {
      // Row r holds r+1 digits in every second column from 17-r to 17+r. For row 2 that is 15, 17,
      // 19, matching "6 7 5".
      const bool digit = c >= 17 - r && c <= 17 + r && (c - (17 - r)) % 2 == 0;
      const char cell = grid[r][c];
      if (digit) {
        EXPECT_TRUE(cell >= '0' && cell <= '9') << "row " << r << " column " << c;
        ++digits;
      } else {
        EXPECT_EQ(cell, ' ') << "row " << r << " column " << c;
      }
    }
    EXPECT_EQ(digits, r + 1);
    EXPECT_EQ(grid[r][34], '\n') << "row " << r;
  }
  EXPECT_EQ(random.Next(), ValueAfter(153)) << "a pyramid takes exactly 153 values";
}

TEST(DigitPyramid, TheGeneratorIsSharedSoASecondPyramidGoesOn) {
  // After exercise 1's pyramid, exercise 2's is built from the values that
  // follow: it is not the first pyramid of a run that begins with it.
  CourseRandom shared = FreshRun();
  PairGrid first;
  digit_pyramid::BuildPairPyramid(shared, first);
  FullGrid after, fresh;
  digit_pyramid::BuildFullPyramid(shared, after);
  CourseRandom other = FreshRun();
  digit_pyramid::BuildFullPyramid(other, fresh);
  // Compares the whole grids byte for byte, line feeds and blanks included.
  EXPECT_NE(std::string(&after[0][0], sizeof after), std::string(&fresh[0][0], sizeof fresh));
  CourseRandom twice = FreshRun();
  PairGrid second;
  digit_pyramid::BuildPairPyramid(twice, second);
  digit_pyramid::BuildPairPyramid(twice, second);
  // The digit at row 0, column 19 of the second pyramid is the 456th value mod 10. So this
  // pyramid's first digit comes from the first value it draws.
  EXPECT_EQ(second[0][19], '0' + ValueAfter(455) % 10) << "the second pyramid starts at value 456";
}

std::vector<int> Numbers(const char (*cell_text)[3], int cells) {
  std::vector<int> out;
  // Each cell is a NUL-terminated text of at most two digits, parsed with std::stoi.
  for (int k = 0; k < cells; ++k) out.push_back(std::stoi(cell_text[k]));
  return out;
}

TEST(SchulteTable, FirstTablesOfARun) {
  struct Case {
    int cells;
    std::vector<int> begins;
    int draws;
  } cases[] = {
      {25, {6, 8, 16, 7, 18, 21, 24, 2, 5, 9, 22, 11, 13, 14, 23, 20, 17, 15, 10, 3, 19, 12, 1, 25, 4}, 65},
      {36, {23, 3, 11, 29, 26, 28}, 171},
  };
  for (const auto& c : cases) {
    CourseRandom random = FreshRun();
    // Sized for the larger table, so either cell count fits.
    char text[schulte_table::kMaxCells][3];
    int used[schulte_table::kMaxCells];
    EXPECT_EQ(schulte_table::BuildTable(random, c.cells, text, used), c.draws) << c.cells;
    const auto numbers = Numbers(text, c.cells);
    EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.begin() + c.begins.size()), c.begins) << c.cells;
    EXPECT_EQ(random.Next(), ValueAfter(c.draws)) << c.cells << ": the sequence goes on after the table";
  }
}

TEST(SchulteTable, EveryTableHoldsEachNumberOnce) {
  CourseRandom random = FreshRun();
  for (int cells : {25, 36}) {
    // One generator serves all 1000 tables, so each table starts where the one before it stopped.
    for (int table = 0; table < 500; ++table) {
      char text[schulte_table::kMaxCells][3];
      int used[schulte_table::kMaxCells];
      const int draws = schulte_table::BuildTable(random, cells, text, used);
      ASSERT_GE(draws, cells);
      const auto numbers = Numbers(text, cells);
      const std::set<int> distinct(numbers.begin(), numbers.end());
      ASSERT_EQ(distinct.size(), static_cast<size_t>(cells)) << "table " << table;
      // A set of `cells` distinct numbers whose least is 1 and greatest is `cells` is exactly
      // 1..cells.
      ASSERT_EQ(*distinct.begin(), 1);
      ASSERT_EQ(*distinct.rbegin(), cells);
    }
  }
}

TEST(Stopwatch, ElapsedTimeAcrossTheClocksWrapAndItsText) {
  struct Case {
    std::uint32_t start, now;
    const char* text;
  } cases[] = {
      {1000, 1100, "0.1"},
      {0, 12345, "12.3"},
      {5000, 5000, "0.0"},
      // 49.7 days after start-up the millisecond clock starts again at 0.
      {0xFFFFFF00u, 0x00000064u, "0.4"},
      {0xFFFFFFFFu, 0x00002710u, "10.0"},
  };
  for (const auto& c : cases) {
    char text[20];
    // The unsigned subtraction wraps: from 0xFFFFFF00 to 0x64 is 256 + 100 = 356 ms, shown rounded
    // as "0.4". From 0xFFFFFFFF to 10000 is 10001 ms, shown as "10.0".
    schulte_table::FormatSeconds(text, sizeof text, schulte_table::ElapsedMs(c.start, c.now));
    EXPECT_STREQ(text, c.text) << c.start << " to " << c.now;
  }
}

}  // namespace
