#include "cwiczenie_8.h"

// Layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_8_screen::TCwiczenie_8_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_8_screen", 11, true, true, false) {
  LoadScreen();
}
