/*
 * Defines the set chooser, the two exercise menus, the eight exercise screens and the screen of
 * exercises 9-16. Each passes its TCoachScreen options as a positional list whose first two
 * entries are the resume code and the parent function. Each constructor calls LoadScreen. Each
 * FormActivate starts Timer1, and the three menu screens also repaint and draw the clock. The
 * parent functions return the screen that each one goes back to.
 */
#include "exercise_screens.h"

#include "main_menu.h"

namespace {
TForm* SetChooser() {
  return Wybor_zestawu_screen;
}
TForm* MenuOneToEight() {
  return Wybor_cwiczenia_screen;
}
TForm* MenuNineToSixteen() {
  return Wybor_cwiczenia_2_screen;
}
}  // namespace

TWybor_zestawu_screen::TWybor_zestawu_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TWybor_zestawu_screen", {2, nullptr, false, false, false, true}) {
  LoadScreen();
}

void TWybor_zestawu_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
  // Blocks for 500 ms after the clock is drawn, so the chooser holds still before taking input.
  Sleep(500);
}

TWybor_cwiczenia_screen::TWybor_cwiczenia_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TWybor_cwiczenia_screen", {3, SetChooser, false, false, false, false}) {
  LoadScreen();
}

void TWybor_cwiczenia_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
}

TWybor_cwiczenia_2_screen::TWybor_cwiczenia_2_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TWybor_cwiczenia_2_screen", {13, SetChooser, false, false, false, false}) {
  LoadScreen();
}

void TWybor_cwiczenia_2_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
  // Same pause as the set chooser; the first menu has none.
  Sleep(500);
}

// Every exercise screen of 1-8 returns to the first exercise menu. Only the resume code and the
// three flags differ between them.
TExerciseScreen::TExerciseScreen(TComponent* AOwner, const char* layout, int resume_code, bool back_sets_idle,
                                 bool close_stops_timers, bool stopwatch)
    : TCoachScreen(AOwner, layout,
                   {resume_code, MenuOneToEight, back_sets_idle, false, true, close_stops_timers}),
      stopwatch_(stopwatch) {}

void TExerciseScreen::FormActivate(TObject*) {
  Timer("Timer1", true);
  if (stopwatch_) {
    Timer("Timer2", true);
    // Clears Idle on activation, so the stopwatch screens count as showing content from the start.
    Idle = 0;
  }
}

void TExerciseScreen::WMActivate(TMessage&) {
  // Repaints the background and the clock only; the screen's content is not drawn again here.
  Refresh();
  DrawClock(Canvas()->Handle());
}

// On exercises 3 and 4 the first timer is the stopwatch and the second the clock.
void TExerciseScreen::Timer1Timer(TObject* Sender) {
  // On stopwatch screens the base tick is skipped, so Timer1 does not draw the clock.
  if (!stopwatch_) TCoachScreen::Timer1Timer(Sender);
}

// Exercise, layout, ResumeCode, Back sets Idle, OnClose stops the timers, stopwatch.
TCwiczenie_1_screen::TCwiczenie_1_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_1_screen", 4, true, true, false) {
  LoadScreen();
}
TCwiczenie_2_screen::TCwiczenie_2_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_2_screen", 5, true, true, false) {
  LoadScreen();
}
TCwiczenie_3_screen::TCwiczenie_3_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_3_screen", 6, false, true, true) {
  // Exercises 3 and 6 are the only ones whose Back leaves Idle as it is.
  LoadScreen();
}
TCwiczenie_4_screen::TCwiczenie_4_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_4_screen", 7, true, true, true) {
  LoadScreen();
}
TCwiczenie_5_screen::TCwiczenie_5_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_5_screen", 8, true, true, false) {
  LoadScreen();
}
TCwiczenie_6_screen::TCwiczenie_6_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_6_screen", 9, false, true, false) {
  LoadScreen();
}
TCwiczenie_7_screen::TCwiczenie_7_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_7_screen", 10, true, false, false) {
  // Exercise 7 is the only one whose OnClose does not stop the timers.
  LoadScreen();
}
TCwiczenie_8_screen::TCwiczenie_8_screen(TComponent* o)
    : TExerciseScreen(o, "TCwiczenie_8_screen", 11, true, true, false) {
  LoadScreen();
}

TCwiczenie_9plus_screen::TCwiczenie_9plus_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TCwiczenie_9plus_screen", {12, MenuNineToSixteen, false, false, true, false}) {
  LoadScreen();
}

void TCwiczenie_9plus_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
}

void TCwiczenie_9plus_screen::BackClick(TObject* Sender) {
  // ResumeCode and NextScreen are both set on the main menu before the timers stop and the screen
  // closes.
  Main_menu_screen->ResumeCode = 0;
  Main_menu_screen->NextScreen = MenuNineToSixteen();
  StopTimers();
  Close();
}

void TCwiczenie_9plus_screen::WMActivate(TMessage&) {
  Refresh();
  DrawClock(Canvas()->Handle());
}
