#include "cwiczenie_8.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour.
TCwiczenie_8_screen::TCwiczenie_8_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_8_screen", {8, true, true, false, false, true}) {
  LoadScreen();
}
