#include "cwiczenie_5.h"

// Layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_5_screen::TCwiczenie_5_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_5_screen", 8, true, true, false) {
  LoadScreen();
}
