/*
 * Builds the texts of the two word drills: the answer line and exposure display for the flashed
 * words, the pause clamped from the exposure, and a column of random words whose lengths rise to
 * the middle and fall back.
 */
#include "coach/exercises/word_drills.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace flashed_words {

std::string AnswerEntry(const char* word) {
  // Exactly kWordLength characters are copied, so every word passed in must hold at least 12
  // characters.
  return std::string(word, kWordLength) + "   ";
}

void AppendToAnswer(std::string& answer, int index, const char* word) {
  if (index > 0) answer += ", ";
  answer += AnswerEntry(word);
}

std::string ExposureText(double ms) {
  // Measuring with a null buffer first gives the exact length; the extra byte takes snprintf's
  // terminator, and the resize cuts it off.
  const int size = std::snprintf(nullptr, 0, "   %.0f   ", ms);
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), "   %.0f   ", ms);
  text.resize(static_cast<size_t>(size));
  return text;
}

unsigned PauseMs(double ms) {
  // Written as !(ms > 0) so that zero, negatives and NaN all give no pause.
  if (!(ms > 0)) return 0;
  if (ms >= kMaxPauseMs) return kMaxPauseMs;
  // For example, 99.7 gives 99 and 1500 gives 1000.
  return static_cast<unsigned>(std::floor(ms));
}

}  // namespace flashed_words

namespace word_columns {

std::string BuildColumn(CourseRandom& random, const Tables& tables, int lines) {
  const WordTable upper[] = {tables.words3, tables.words5, tables.words7, tables.words9,
                             tables.words7, tables.words5, tables.words3};
  const WordTable lower[] = {tables.words3, tables.words5, tables.words7, tables.words9, tables.words12,
                             tables.words9, tables.words7, tables.words5, tables.words3};
  // Any count other than kLowerLines takes the 7-line pattern.
  const WordTable* order = lines == kLowerLines ? lower : upper;
  const int count = lines == kLowerLines ? kLowerLines : kUpperLines;
  std::string column;
  for (int line = 0; line < count; ++line) {
    column += order[line][random.Below(kTableWords)];
    column += '\n';
  }
  return column;
}

}  // namespace word_columns
