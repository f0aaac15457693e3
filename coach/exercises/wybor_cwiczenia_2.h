// The menu of exercises 9-16: a click shows the one screen of these
// exercises itself, with ExerciseNumber set, and the menu closes when that
// screen does; the section loop then goes on from where the exercise left
// NextScreen and BackToMenu.
#pragma once

#include "coach/exercises/exercise_menu.h"

class TWybor_cwiczenia_2_screen : public TExerciseMenu {
 public:
  explicit TWybor_cwiczenia_2_screen(TComponent* AOwner);
  void ExerciseClick(int k) override;
  void FormActivate(TObject* Sender) override;

 private:
  // While the exercise screen is shown from the click handler.
  bool showing_exercise_ = false;
};
