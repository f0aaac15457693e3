// Exercise 6: the flashed words.
#pragma once

#include "exercise_screen.h"

class TCwiczenie_6_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_6_screen(TComponent* AOwner);
};
