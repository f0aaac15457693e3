// Exercise 7: the letter pyramid.
#pragma once

#include "exercise_screen.h"

class TCwiczenie_7_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_7_screen(TComponent* AOwner);
};
