#include "cwiczenie_2.h"

// Layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_2_screen::TCwiczenie_2_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_2_screen", 5, true, true, false) {
  LoadScreen();
}
