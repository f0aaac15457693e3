// Exercise 1: the digit pyramid of pairs.
#pragma once

#include "exercise_screen.h"

class TCwiczenie_1_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_1_screen(TComponent* AOwner);
};
