#include "random.h"

CourseRandom& Random() {
  static CourseRandom generator;
  return generator;
}
