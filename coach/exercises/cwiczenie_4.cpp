#include "cwiczenie_4.h"

// Layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_4_screen::TCwiczenie_4_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_4_screen", 7, true, true, true) {
  LoadScreen();
}
