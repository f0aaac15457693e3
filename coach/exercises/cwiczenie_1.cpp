#include "cwiczenie_1.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour.
TCwiczenie_1_screen::TCwiczenie_1_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_1_screen", {1, true, true, false, false, false}) {
  LoadScreen();
}
