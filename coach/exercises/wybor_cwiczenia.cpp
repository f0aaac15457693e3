/*
 * Menu screen for exercises 1-8, built on the shared exercise-menu base from the icon and label
 * names in kMenu. A click stores the chosen exercise's screen as the main menu's NextScreen and
 * closes, leaving the section loop to show that screen.
 */
#include "coach/exercises/wybor_cwiczenia.h"

#include "coach/exercises/cwiczenie_1.h"
#include "coach/exercises/cwiczenie_2.h"
#include "coach/exercises/cwiczenie_3.h"
#include "coach/exercises/cwiczenie_4.h"
#include "coach/exercises/cwiczenie_5.h"
#include "coach/exercises/cwiczenie_6.h"
#include "coach/exercises/cwiczenie_7.h"
#include "coach/exercises/cwiczenie_8.h"
#include "coach/shell/main_menu.h"

namespace {

const ExerciseMenuRole kMenu = {
    .first_exercise = 1,
    .icons = {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10"},
    .labels = {"Image2", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17"},
};

}  // namespace

COACH_SCREEN_UNIT(Wybor_cwiczenia_screen);

TWybor_cwiczenia_screen::TWybor_cwiczenia_screen(TComponent* AOwner)
    : TExerciseMenu(AOwner, "TWybor_cwiczenia_screen", resume_code::kExerciseChooser, kMenu) {
  LoadScreen();
}

void TWybor_cwiczenia_screen::ExerciseClick(int k) {
  // k indexes this array directly, so it must be 0..7; entry k is the screen of exercise k + 1.
  TForm* const screens[8] = {Cwiczenie_1_screen, Cwiczenie_2_screen, Cwiczenie_3_screen, Cwiczenie_4_screen,
                             Cwiczenie_5_screen, Cwiczenie_6_screen, Cwiczenie_7_screen, Cwiczenie_8_screen};
  Main_menu_screen->NextScreen = screens[k];
  Close();
}
