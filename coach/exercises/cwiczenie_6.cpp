#include "cwiczenie_6.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour.
TCwiczenie_6_screen::TCwiczenie_6_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_6_screen", {6, false, true, false, false, true}) {
  LoadScreen();
}
