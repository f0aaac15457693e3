#include "exercise_screen.h"

#include "main_menu.h"
#include "wybor_cwiczenia.h"

TExerciseScreen::TExerciseScreen(TComponent* AOwner, const char* layout, int resume_code, bool back_sets_idle,
                                 bool close_stops_timers, bool stopwatch)
    : TCoachScreen(AOwner, layout,
                   {resume_code, [] { return static_cast<TForm*>(Wybor_cwiczenia_screen); }, back_sets_idle,
                    false, true, close_stops_timers}),
      stopwatch_(stopwatch) {}

void TExerciseScreen::FormActivate(TObject*) {
  Timer("Timer1", true);
  if (stopwatch_) {
    Timer("Timer2", true);
    Idle = 0;
  }
}

void TExerciseScreen::WMActivate(TMessage&) {
  Refresh();
  DrawClock(Canvas()->Handle());
}

// On exercises 3 and 4 the first timer is the stopwatch and the second the clock.
void TExerciseScreen::Timer1Timer(TObject* Sender) {
  if (!stopwatch_) TCoachScreen::Timer1Timer(Sender);
}
