#include "cwiczenie_6.h"

// Layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_6_screen::TCwiczenie_6_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_6_screen", 9, false, true, false) {
  LoadScreen();
}
