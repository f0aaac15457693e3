#include "cwiczenie_3.h"

// Layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_3_screen::TCwiczenie_3_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_3_screen", 6, false, true, true) {
  LoadScreen();
}
