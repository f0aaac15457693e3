// Exercise 8: the word columns.
#pragma once

#include "exercise_screen.h"

class TCwiczenie_8_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_8_screen(TComponent* AOwner);
};
