/*
 * The same TSchulteScreen as exercise 3 but six cells a row from kLeft6, without setting
 * back_sets_idle.
 */
#include "coach/exercises/cwiczenie_4.h"

COACH_SCREEN_UNIT(Cwiczenie_4_screen);

// 6 cells a row from x = 368.
TCwiczenie_4_screen::TCwiczenie_4_screen(TComponent* AOwner)
    : TSchulteScreen(AOwner, "TCwiczenie_4_screen",
                     {.number = 4, .stopwatch = true, .hover_draws_clock = true}, 6, schulte_table::kLeft6) {
  LoadScreen();
}
