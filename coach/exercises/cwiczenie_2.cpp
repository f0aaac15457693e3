#include "cwiczenie_2.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour.
TCwiczenie_2_screen::TCwiczenie_2_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_2_screen", {2, true, true, false, false, false}) {
  LoadScreen();
}
