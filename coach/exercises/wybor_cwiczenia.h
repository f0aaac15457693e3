// The menu of exercises 1-8: a click names the exercise's screen, which
// the section loop shows next.
#pragma once

#include "coach/exercises/exercise_menu.h"

class TWybor_cwiczenia_screen : public TExerciseMenu {
 public:
  explicit TWybor_cwiczenia_screen(TComponent* AOwner);
  void ExerciseClick(int k) override;
};
