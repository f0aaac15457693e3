#include "cwiczenie_4.h"

// Number, Back sets Idle, OnClose, stopwatch, hover draws the clock, panel on the page colour.
TCwiczenie_4_screen::TCwiczenie_4_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_4_screen", {4, true, true, true, true, false}) {
  LoadScreen();
}

void TCwiczenie_4_screen::LoadCaptions() {
  CaptionBitmap = LoadScreenBitmap("Start");
  CaptionHoverBitmap = LoadScreenBitmap("Start_big");
}
