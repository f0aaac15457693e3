#include "wybor_cwiczenia_2.h"

#include "main_menu.h"
#include "wybor_zestawu.h"

TWybor_cwiczenia_2_screen::TWybor_cwiczenia_2_screen(TComponent* AOwner)
    : TCoachScreen(
          AOwner, "TWybor_cwiczenia_2_screen",
          {13, [] { return static_cast<TForm*>(Wybor_zestawu_screen); }, false, false, false, false}) {
  LoadScreen();
}

void TWybor_cwiczenia_2_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
  SleepShowing(500);
}
