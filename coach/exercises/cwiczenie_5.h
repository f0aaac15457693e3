// Exercise 5: the digit chains.
#pragma once

#include "exercise_screen.h"

class TCwiczenie_5_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_5_screen(TComponent* AOwner);
};
