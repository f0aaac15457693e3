#include "cwiczenie_3.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour.
TCwiczenie_3_screen::TCwiczenie_3_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_3_screen", {3, false, true, true, true, false}) {
  LoadScreen();
}

void TCwiczenie_3_screen::LoadCaptions() {
  CaptionBitmap = LoadScreenBitmap("Start");
  CaptionHoverBitmap = LoadScreenBitmap("Start_big");
}
