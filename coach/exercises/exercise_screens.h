// The exercise section: the set chooser, the two exercise menus and the
// exercise screens.
#pragma once

#include "coach_screen.h"

// Its only behaviour beyond the layout is FormActivate, which starts the clock timer, draws the
// clock and pauses.
class TWybor_zestawu_screen : public TCoachScreen {
 public:
  explicit TWybor_zestawu_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
};

// The two exercise menus.
class TWybor_cwiczenia_screen : public TCoachScreen {
 public:
  explicit TWybor_cwiczenia_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
};

// The menu of exercises 9-16, with resume code 13. It pauses 500 ms on activation as the set
// chooser does.
class TWybor_cwiczenia_2_screen : public TCoachScreen {
 public:
  explicit TWybor_cwiczenia_2_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
};

// Exercises 1-8 share their frame: a clock, and for 3 and 4 a stopwatch.
class TExerciseScreen : public TCoachScreen {
 public:
  // The flags pick the Back and close behaviour. stopwatch swaps the roles of Timer1 and Timer2.
  TExerciseScreen(TComponent* AOwner, const char* layout, int resume_code, bool back_sets_idle,
                  bool close_stops_timers, bool stopwatch);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void Timer1Timer(TObject* Sender) override;

 private:
  // Read by FormActivate and Timer1Timer; it is fixed at construction.
  bool stopwatch_;
};

// Declares one exercise screen class that adds only a constructor to the shared frame. Each
// constructor is defined with its own layout name and flags.
#define LUMETRA_EXERCISE_SCREEN(N)                         \
  class TCwiczenie_##N##_screen : public TExerciseScreen { \
   public:                                                 \
    explicit TCwiczenie_##N##_screen(TComponent* AOwner);  \
  };
LUMETRA_EXERCISE_SCREEN(1)
LUMETRA_EXERCISE_SCREEN(2)
LUMETRA_EXERCISE_SCREEN(3)
LUMETRA_EXERCISE_SCREEN(4)
LUMETRA_EXERCISE_SCREEN(5)
LUMETRA_EXERCISE_SCREEN(6)
LUMETRA_EXERCISE_SCREEN(7)
LUMETRA_EXERCISE_SCREEN(8)
#undef LUMETRA_EXERCISE_SCREEN

class TCwiczenie_9plus_screen : public TCoachScreen {
 public:
  // Derives from TCoachScreen directly, so none of TExerciseScreen's Idle or stopwatch handling
  // applies.
  explicit TCwiczenie_9plus_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void BackClick(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
};
