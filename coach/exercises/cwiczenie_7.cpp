#include "cwiczenie_7.h"

// Layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_7_screen::TCwiczenie_7_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_7_screen", 10, true, false, false) {
  LoadScreen();
}
