#include "wybor_cwiczenia.h"

#include "main_menu.h"
#include "wybor_zestawu.h"

TWybor_cwiczenia_screen::TWybor_cwiczenia_screen(TComponent* AOwner)
    : TCoachScreen(
          AOwner, "TWybor_cwiczenia_screen",
          {3, [] { return static_cast<TForm*>(Wybor_zestawu_screen); }, false, false, false, false}) {
  LoadScreen();
}

void TWybor_cwiczenia_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
}
