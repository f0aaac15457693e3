/*
 * A TSchulteScreen of five cells a row from kLeft5, with stopwatch and hover clock, and
 * back_sets_idle off.
 */
#include "coach/exercises/cwiczenie_3.h"

COACH_SCREEN_UNIT(Cwiczenie_3_screen);

// 5 cells a row from x = 390.
TCwiczenie_3_screen::TCwiczenie_3_screen(TComponent* AOwner)
    : TSchulteScreen(AOwner, "TCwiczenie_3_screen",
                     {.number = 3, .back_sets_idle = false, .stopwatch = true, .hover_draws_clock = true}, 5,
                     schulte_table::kLeft5) {
  LoadScreen();
}
