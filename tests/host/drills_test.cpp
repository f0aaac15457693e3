// The content of exercises 5-8 as the generators make it from the course's
// one random generator: digit chains and their counts, the letter pyramid,
// the flashed words with their answer and exposure, the word columns; and
// the word tables they draw from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "coach_texts.h"
#include "coach/exercises/counting_drills.h"
#include "coach/exercises/word_drills.h"

namespace {

// Whether `random` stands exactly `values` draws after `start`.
::testing::AssertionResult DrewExactly(const CourseRandom& random, CourseRandom start, int values) {
  CourseRandom probe = random;
  for (int i = 0; i < values; ++i) start.Next();
  const int got = probe.Next(), want = start.Next();
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not " << values << " values drawn";
}

// Occurrences of a three-digit target in a chain, overlapping ones too.
int Occurrences(const char* chain, const char* target) {
  int n = 0;
  for (int i = 0; i + 3 <= digit_chains::kLength; ++i)
    if (std::memcmp(chain + i, target, 3) == 0) ++n;
  return n;
}

const word_columns::Tables kTables{content::Words3, content::Words5, content::Words7, content::Words9,
                                   content::Words12};

TEST(WordTables, EveryEntryIsExactlyAsLongAsItsTableSays) {
  const struct {
    const char* name;
    WordTable table;
    int count;
    size_t width;
  } tables[] = {
      {"Words3", content::Words3, content::Words3Count, 3},
      {"Words5", content::Words5, content::Words5Count, 5},
      {"Words7", content::Words7, content::Words7Count, 7},
      {"Words9", content::Words9, content::Words9Count, 9},
      {"Words12", content::Words12, content::Words12Count, 12},
  };
  for (const auto& t : tables) {
    EXPECT_EQ(t.count, kTableWords) << t.name;
    for (int i = 0; i < t.count; ++i) {
      EXPECT_EQ(std::strlen(t.table[i]), t.width) << t.name << "[" << i << "]";
      EXPECT_EQ(std::strchr(t.table[i], '\n'), nullptr) << t.name << "[" << i << "]";
    }
  }
}

TEST(DigitChains, FirstChainsOfARun) {
  CourseRandom random;
  digit_chains::Chains chains;
  digit_chains::Build(random, chains);
  const char* targets[] = {"020", "755", "648"};
  const int counts[] = {6, 6, 4};
  for (int c = 0; c < digit_chains::kChains; ++c) {
    EXPECT_EQ(std::string(chains.targets[c], 3), targets[c]) << "chain " << c + 1;
    EXPECT_EQ(chains.insert_count[c], counts[c]) << "chain " << c + 1;
  }
  EXPECT_EQ(std::string(chains.rows[0], digit_chains::kLength),
            "90170205910201300202843410262930208020392702080258");
  // 12 target digits and two values for each place: a chain of n insertions
  // has 50 - 2n places.
  EXPECT_TRUE(DrewExactly(random, CourseRandom(), 12 + 2 * (38 + 38 + 42)));
}

TEST(DigitChains, CountsInsertionsOnlyAndTheThirdChainGetsHalfAsMany) {
  CourseRandom random;
  digit_chains::Chains chains;
  int inserted[digit_chains::kChains] = {};
  bool chance_seen = false, none_seen = false, leading_zero_seen = false;
  for (int start = 0; start < 2000; ++start) {
    const CourseRandom before = random;
    digit_chains::Build(random, chains);
    int places = 0;
    for (int c = 0; c < digit_chains::kChains; ++c) {
      const int count = chains.insert_count[c];
      for (char d : chains.rows[c]) ASSERT_TRUE(d >= '0' && d <= '9') << "start " << start;
      ASSERT_GE(count, 0);
      ASSERT_LE(count, 16);
      // Every insertion shows; a run of digits may add to it by chance.
      const int shown = Occurrences(chains.rows[c], chains.targets[c]);
      ASSERT_GE(shown, count) << "start " << start << " chain " << c + 1;
      chance_seen |= shown > count;
      none_seen |= count == 0;
      leading_zero_seen |= chains.targets[c][0] == '0';
      inserted[c] += count;
      places += digit_chains::kLength - 2 * count;
    }
    // Inserted targets never run past the chain's end: the places fill it.
    ASSERT_TRUE(DrewExactly(random, before, 12 + 2 * places)) << "start " << start;
  }
  EXPECT_TRUE(chance_seen) << "a target that also appears by chance";
  EXPECT_TRUE(none_seen) << "a chain without insertion";
  EXPECT_TRUE(leading_zero_seen);
  const double ratio = 2.0 * inserted[2] / (inserted[0] + inserted[1]);
  EXPECT_GT(ratio, 0.4);
  EXPECT_LT(ratio, 0.6);
}

TEST(LetterPyramid, FirstPyramidOfARunAndTheShapeOfEvery) {
  CourseRandom random;
  letter_pyramid::Pyramid pyramid;
  letter_pyramid::Build(random, pyramid);
  EXPECT_EQ(pyramid.target, 'a');
  EXPECT_EQ(pyramid.count, 2);
  EXPECT_EQ(std::string(pyramid.grid[0], 38), "                 k y                  ");
  EXPECT_EQ(std::string(pyramid.grid[2], 38), "                t t q                 ");
  EXPECT_TRUE(DrewExactly(random, CourseRandom(), 120));
  for (int start = 0; start < 200; ++start) {
    letter_pyramid::Build(random, pyramid);
    int letters = 0, targets = 0;
    for (int r = 0; r < letter_pyramid::kRows; ++r) {
      const int h = r / 2 + 1;
      for (int c = 0; c < letter_pyramid::kColumns - 1; ++c) {
        const char cell = pyramid.grid[r][c];
        const bool letter = c >= 18 - h && c <= 18 + h && (c - (18 - h)) % 2 == 0;
        if (letter) {
          ASSERT_TRUE(cell >= 'a' && cell <= 'z') << "row " << r << " column " << c;
          ++letters;
          targets += cell == pyramid.target;
        } else {
          ASSERT_EQ(cell, ' ') << "row " << r << " column " << c;
        }
      }
      ASSERT_EQ(pyramid.grid[r][letter_pyramid::kColumns - 1], '\n');
    }
    ASSERT_EQ(letters, letter_pyramid::kLetters);
    ASSERT_EQ(pyramid.count, targets) << "start " << start;
  }
}

TEST(FlashedWords, TheAnswerListsEachEntryWithItsBlanksAndMayHoldOneTwice) {
  // The first flash of a run picks entries 10, 22 and 10.
  CourseRandom random;
  int picks[3];
  for (int& p : picks) p = flashed_words::PickWord(random);
  EXPECT_EQ(picks[0], 10);
  EXPECT_EQ(picks[1], 22);
  EXPECT_EQ(picks[2], 10);
  std::string answer;
  for (int i = 0; i < 3; ++i) flashed_words::AppendToAnswer(answer, i, content::Words12[picks[i]]);
  const std::string w10 = content::Words12[10], w22 = content::Words12[22];
  EXPECT_EQ(answer, w10 + "   , " + w22 + "   , " + w10 + "   ");
  EXPECT_EQ(answer.size(), 49u);
}

TEST(FlashedWords, ExposureStepsTextAndPause) {
  using namespace flashed_words;
  // From the start value, Minus goes down in tens to 10, then in ones to 0,
  // where it stays; Plus adds ten.
  double ms = kStartExposureMs;
  std::vector<double> down;
  for (int i = 0; i < 20; ++i) down.push_back(ms = ExposureMinus(ms));
  EXPECT_EQ(down, (std::vector<double>{90, 80, 70, 60, 50, 40, 30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
  EXPECT_EQ(ExposurePlus(0), 10);
  EXPECT_EQ(ExposureMinus(ExposurePlus(9)), 9);  // 19 goes down by ten
  EXPECT_EQ(ExposurePlus(1e9), 1e9 + 10);        // no upper limit

  const struct {
    double ms;
    const char* text;
    unsigned pause;
  } cases[] = {
      {0, "   0   ", 0},
      {9, "   9   ", 9},
      {100, "   100   ", 100},
      {kMaxPauseMs, "   1000   ", kMaxPauseMs},
      {6010, "   6010   ", kMaxPauseMs},
      {123456789012.0, "   123456789012   ", kMaxPauseMs},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExposureText(c.ms), c.text);
    EXPECT_EQ(PauseMs(c.ms), c.pause) << c.ms;
  }
}

TEST(WordColumns, LinesGrowTowardsTheMiddleAndEachEndsWithALineFeed) {
  CourseRandom random;
  // The first columns of a run: the index of each line's word.
  const std::vector<std::vector<int>> first = {{10, 22, 10, 16, 37, 35, 15},
                                               {28, 6, 4, 38, 11, 39, 12},
                                               {0, 12, 1, 23, 7, 39, 1, 30, 25},
                                               {14, 29, 12, 11, 19, 16, 1, 11, 35}};
  const std::vector<WordTable> upper = {content::Words3, content::Words5, content::Words7, content::Words9,
                                        content::Words7, content::Words5, content::Words3};
  const std::vector<WordTable> lower = {content::Words3, content::Words5,  content::Words7,
                                        content::Words9, content::Words12, content::Words9,
                                        content::Words7, content::Words5,  content::Words3};
  for (int c = 0; c < 4; ++c) {
    const int lines = c < 2 ? word_columns::kUpperLines : word_columns::kLowerLines;
    const auto& tables = c < 2 ? upper : lower;
    std::string want;
    for (int l = 0; l < lines; ++l) want += std::string(tables[l][first[c][l]]) + "\n";
    EXPECT_EQ(word_columns::BuildColumn(random, kTables, lines), want) << "column " << c + 1;
  }
  EXPECT_TRUE(DrewExactly(random, CourseRandom(), 32));
  // The middle of the first lower right column is an entry of two words.
  EXPECT_NE(std::strchr(content::Words12[first[3][4]], ' '), nullptr);
}

}  // namespace
