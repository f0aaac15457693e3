#include "coach/exercises/wybor_cwiczenia_2.h"

#include "coach/exercises/cwiczenie_9plus.h"
#include "coach/shell/main_menu.h"

namespace {

const ExerciseMenuRole kMenu = {
    .first_exercise = 9,
    .icons = {"Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10", "Image11"},
    .labels = {"Image2", "Image3", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17"},
    .pause_on_activate = true,
};

}  // namespace

COACH_SCREEN_UNIT(Wybor_cwiczenia_2_screen);

TWybor_cwiczenia_2_screen::TWybor_cwiczenia_2_screen(TComponent* AOwner)
    : TExerciseMenu(AOwner, "TWybor_cwiczenia_2_screen", resume_code::kExerciseChooser2, kMenu) {
  LoadScreen();
}

void TWybor_cwiczenia_2_screen::ExerciseClick(int k) {
  Main_menu_screen->ExerciseNumber = 9 + k;
  showing_exercise_ = true;
  Cwiczenie_9plus_screen->ShowModal();
  showing_exercise_ = false;
  Close();
}

// When the exercise screen closes, this menu, still open beneath it, is
// active again for the moment before it closes too: the section loop shows
// it afresh, with its pause, so it neither redraws nor pauses now.
void TWybor_cwiczenia_2_screen::FormActivate(TObject* Sender) {
  if (!showing_exercise_) TExerciseMenu::FormActivate(Sender);
}
