#include "cwiczenie_5.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour.
TCwiczenie_5_screen::TCwiczenie_5_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_5_screen",
                      {5, true, true, false, false, false, exercise_frame::LongInstructionsRect}) {
  // This screen's Start control is named Sttart.
  Publish("SttartClick", &TCwiczenie_5_screen::StartClick);
  Publish("SttartMouseMove", &TCwiczenie_5_screen::StartMouseMove);
  LoadScreen();
}
