#include "cwiczenie_1.h"

// Layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_1_screen::TCwiczenie_1_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_1_screen", 4, true, true, false) {
  LoadScreen();
}
