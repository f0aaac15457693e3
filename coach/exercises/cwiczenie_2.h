// Exercise 2: the digit pyramid of full rows.
#pragma once

#include "exercise_screen.h"

class TCwiczenie_2_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_2_screen(TComponent* AOwner);
};
