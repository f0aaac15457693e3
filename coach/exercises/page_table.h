// The page pictures of exercises 9-16: for each exercise and text, the
// resource numbers of the text's page and of its solution. Plain C++, shared
// by the exercise screen and the tests.
#pragma once

#include <cstdint>

namespace page_table {

// Entry (exercise - 9) * 10 + 2 * (text - 1) + s: the page (s = 0) or the
// solution (s = 1) of a text; the resource number is the low 16 bits. The
// rhythm exercises 13 and 14 have no solution: both entries are the page.
inline constexpr std::int32_t PageTable[80] = {
    10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 9001,   // 9
    9008,  9009,  9006,  9007,  9004,  9005,  801,   802,   9002,  9003,   // 10
    808,   809,   806,   807,   804,   805,   701,   702,   23007, 803,    // 11
    703,   704,   602,   603,   709,   601,   705,   706,   707,   708,    // 12
    609,   609,   21114, 21114, 21113, 21113, 21111, 21111, 21112, 21112,  // 13
    604,   604,   608,   608,   607,   607,   605,   605,   606,   606,    // 14
    20003, 20004, 20001, 20002, 21118, 21119, 20005, 21115, 21116, 21117,  // 15
    20006, 20007, 23005, 23006, 23003, 23004, 20008, 20009, 23001, 23002,  // 16
};

// The page without text, the pale drawing alone.
inline constexpr int BlankPage = 2345;

inline constexpr int kFirstExercise = 9, kLastExercise = 16, kTexts = 5;

inline constexpr bool ValidExercise(int exercise) {
  return exercise >= kFirstExercise && exercise <= kLastExercise;
}

// The index of a text's page (solution false) or solution in PageTable, or
// -1 when the exercise or the text lies outside the table.
inline constexpr int PageIndex(int exercise, int text, bool solution) {
  if (!ValidExercise(exercise) || text < 1 || text > kTexts) return -1;
  return (exercise - kFirstExercise) * 10 + 2 * (text - 1) + (solution ? 1 : 0);
}

// The resource number of an entry, or 0 for an index outside the table.
inline constexpr int PageId(int index) {
  return index >= 0 && index < 80 ? static_cast<int>(PageTable[index] & 0xFFFF) : 0;
}

// Exercises whose pages have no solution, and no hint caption.
inline constexpr bool RhythmExercise(int exercise) {
  return exercise == 13 || exercise == 14;
}

}  // namespace page_table
