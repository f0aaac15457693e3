/*
 * Defines the test summary screen, registered in the tests section under resume code 18
 * (kTestSummary), with the test chooser as the screen it belongs to.
 */
#include "podsumowanie_sprawdzianu.h"

#include "main_menu.h"
#include "wybor_sprawdzianu.h"

namespace {
TForm* Chooser() {
  return Wybor_sprawdzianu_screen;
}
}  // namespace

TPodsumowanie_sprawdzianu_screen::TPodsumowanie_sprawdzianu_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TPodsumowanie_sprawdzianu_screen", {18, Chooser, false, false, true, true}) {
  Publish("PowrotClick", &TPodsumowanie_sprawdzianu_screen::PowrotClick);
  // The button and its picture share handlers.
  Publish("Image2Click", &TPodsumowanie_sprawdzianu_screen::PowrotClick);
  Publish("PowrotMouseMove", &TPodsumowanie_sprawdzianu_screen::PowrotMouseMove);
  Publish("Image2MouseMove", &TPodsumowanie_sprawdzianu_screen::PowrotMouseMove);
  LoadScreen();
}

// Starts the clock timer, repaints and draws the clock, then holds the activation for half a
// second.
void TPodsumowanie_sprawdzianu_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
  Sleep(500);
}

void TPodsumowanie_sprawdzianu_screen::WMActivate(TMessage&) {
  Refresh();
}
