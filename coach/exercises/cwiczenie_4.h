// Exercise 4: the 6x6 number table with a stopwatch.
#pragma once

#include "exercise_screen.h"

class TCwiczenie_4_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_4_screen(TComponent* AOwner);

 protected:
  void LoadCaptions() override;
};
