#include "cwiczenie_7.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour.
TCwiczenie_7_screen::TCwiczenie_7_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_7_screen",
                      {7, true, false, false, true, false, exercise_frame::LongInstructionsRect}) {
  LoadScreen();
}
