/*
 * Checks the reading-test arithmetic against hand-worked values: words per minute and its text,
 * elapsed time across the wrap of the 32-bit millisecond counter, the percent for 0 to 6 right
 * answers, marking given answers against a test's key, and the row steps of the marks.
 */
#include "coach/reading_tests/test_results.h"

#include <gtest/gtest.h>

#include <string>

#include "coach_texts.h"

namespace {

using test_results::kNoAnswer;

struct SpeedCase {
  int words;
  double ms;
  double speed;
  const char* number;  // the text is the number and the format's words
};

TEST(TestResults, ReadingSpeedAndItsText) {
  // Each expected text is the case's number followed by this suffix, so the cases hold if the
  // format's wording changes.
  const std::string words = std::string(content::kSpeedFormat).substr(4);  // after "%.1f"
  // Speed is words * 60 / (ms / 1000): 573 words in 120000 ms give 34380 / 120 = 286.5.
  const SpeedCase cases[] = {
      {573, 120000, 286.5, "286.5"},
      {947, 60000, 947.0, "947.0"},
      // 1286 * 60 / 0.001 needs the product in integers and no overflow.
      {1286, 1, 77160000.0, "77160000.0"},
      {702, 123457, 702 * 60 / 123.457, "341.2"},
  };
  for (const auto& c : cases) {
    const double speed = test_results::ReadingSpeed(c.words, c.ms);
    EXPECT_DOUBLE_EQ(speed, c.speed) << c.words << " words in " << c.ms << " ms";
    char text[32];
    test_results::FormatSpeed(text, content::kSpeedFormat, speed);
    EXPECT_EQ(text, c.number + words);
  }
}

TEST(TestResults, ReadingTimeAcrossTheWrapOfTheMillisecondCounter) {
  const struct {
    double start;
    std::uint32_t now;
    double ms;
  } cases[] = {
      {1000, 121000, 120000},
      {4294967000.0, 4294967295u, 295},
      {4294967000.0, 200, 496},  // the counter went past 2^32 - 1 and on from 0
      {4294967295.0, 0, 1},
  };
  // The expected times are the difference modulo 2^32: from 4294967000 to 200 is 295 ms up to
  // 4294967295, one more to 0, then 200, so 496.
  for (const auto& c : cases)
    EXPECT_EQ(test_results::ElapsedMs(c.start, c.now), c.ms) << c.start << " to " << c.now;
}

TEST(TestResults, PercentTextForEveryCountOfRightAnswers) {
  // Each of six right answers adds 100/6 percent: 1 right is 16.666…, shown as 16.7.
  const char* const texts[7] = {"0.0 %", "16.7 %", "33.3 %", "50.0 %", "66.7 %", "83.3 %", "100.0 %"};
  for (int correct = 0; correct <= 6; ++correct) {
    char text[32];
    test_results::FormatPercent(text, test_results::ComprehensionPercent(correct));
    EXPECT_STREQ(text, texts[correct]) << correct << " right";
  }
}

TEST(TestResults, MarksFollowTheKeyOfTheTestTaken) {
  const std::int32_t key_test0[6] = {1, 2, 1, 1, 2, 3};  // A B A A B C
  const std::int32_t key_test3[6] = {1, 2, 2, 2, 3, 3};  // A B B B C C
  const std::int32_t given[6] = {1, 2, 2, 2, 3, 3};
  bool right[6];

  EXPECT_EQ(test_results::MarkAnswers(key_test3, given, right), 6);
  for (bool r : right) EXPECT_TRUE(r);

  // Against test 0's key only questions 1, 2 and 6 match the given answers.
  EXPECT_EQ(test_results::MarkAnswers(key_test0, given, right), 3);
  const bool expected[6] = {true, true, false, false, false, true};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(right[i], expected[i]) << "question " << i + 1;
}

TEST(TestResults, UnansweredQuestionsCountWrong) {
  const std::int32_t key[6] = {3, 1, 1, 3, 1, 3};
  const std::int32_t none[6] = {kNoAnswer, kNoAnswer, kNoAnswer, kNoAnswer, kNoAnswer, kNoAnswer};
  bool right[6];
  EXPECT_EQ(test_results::MarkAnswers(key, none, right), 0);
  for (bool r : right) EXPECT_FALSE(r);

  const std::int32_t five[6] = {3, 1, 1, 3, 1, kNoAnswer};
  EXPECT_EQ(test_results::MarkAnswers(key, five, right), 5);
  EXPECT_FALSE(right[5]);
}

TEST(TestResults, MarksStandInTheRowsOfTheTable) {
  // The first mark stands at 190, and each next one is kMarkRowSteps[i] further, so the steps must
  // be 38, 38, 37, 38, 37.
  const int rows[6] = {190, 228, 266, 303, 341, 378};
  int offset = 0;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(190 + offset, rows[i]) << "question " << i + 1;
    if (i < 5) offset += test_results::kMarkRowSteps[i];
  }
}

}  // namespace
