#include "wybor_zestawu.h"

#include "main_menu.h"

TWybor_zestawu_screen::TWybor_zestawu_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TWybor_zestawu_screen", {2, nullptr, false, false, false, true}) {
  LoadScreen();
}

void TWybor_zestawu_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
  SleepShowing(500);
}
