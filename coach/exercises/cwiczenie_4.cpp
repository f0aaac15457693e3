#include "cwiczenie_4.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour;
// 6 cells a row from x = 368.
TCwiczenie_4_screen::TCwiczenie_4_screen(TComponent* AOwner)
    : TSchulteScreen(AOwner, "TCwiczenie_4_screen", {4, true, true, true, true, false}, 6,
                     schulte_table::kLeft6) {
  LoadScreen();
}
