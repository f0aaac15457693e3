/*
 * Hands out the single generator, built and seeded on first use.
 */
#include "coach/shell/random.h"

CourseRandom& Random() {
  static CourseRandom generator;
  return generator;
}
