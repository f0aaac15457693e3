// Exercise 3: the 5x5 number table with a stopwatch.
#pragma once

#include "exercise_screen.h"

class TCwiczenie_3_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_3_screen(TComponent* AOwner);

 protected:
  void LoadCaptions() override;
};
