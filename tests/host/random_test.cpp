/*
 * Checks that every new CourseRandom starts the same fixed sequence, and that its values stay in
 * 0..32767 while using all 15 bits.
 */
#include "coach/shell/random.h"

#include <gtest/gtest.h>

TEST(CourseRandom, EveryRunShowsTheSameSequence) {
  CourseRandom r;
  const int first[] = {130, 10982, 1090, 11656, 7117};
  for (int v : first) EXPECT_EQ(r.Next(), v);
  CourseRandom again;
  again.Next();
  // Below(10) on the second draw must be that draw modulo 10, which is 2.
  EXPECT_EQ(again.Below(10), 10982 % 10) << "a value modulo n, in drawing order";
}

TEST(CourseRandom, ValuesStayIn15BitsOverALongRun) {
  CourseRandom r;
  int seen_high = 0;
  for (int i = 0; i < 100000; ++i) {
    const int v = r.Next();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
    seen_high |= v;
  }
  EXPECT_EQ(seen_high, 32767) << "every one of the 15 bits is used";
}
