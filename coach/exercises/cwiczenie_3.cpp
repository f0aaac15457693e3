#include "cwiczenie_3.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour;
// 5 cells a row from x = 390.
TCwiczenie_3_screen::TCwiczenie_3_screen(TComponent* AOwner)
    : TSchulteScreen(AOwner, "TCwiczenie_3_screen", {3, false, true, true, true, false}, 5,
                     schulte_table::kLeft5) {
  LoadScreen();
}
