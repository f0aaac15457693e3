// The frame that exercises 1-8 share: a clock, and for 3 and 4 a stopwatch.
#pragma once

#include "coach_screen.h"

class TExerciseScreen : public TCoachScreen {
 public:
  TExerciseScreen(TComponent* AOwner, const char* layout, int resume_code, bool back_sets_idle,
                  bool close_stops_timers, bool stopwatch);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void Timer1Timer(TObject* Sender) override;

 private:
  bool stopwatch_;
};
