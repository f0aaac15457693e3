/*
 * Defines the timed reading screen under resume code 16 (kTimedReading), with the test chooser as
 * its parent.
 */
#include "sprawdzian.h"

#include "main_menu.h"
#include "wybor_sprawdzianu.h"

namespace {
TForm* Chooser() {
  return Wybor_sprawdzianu_screen;
}
}  // namespace

TSprawdzian_screen::TSprawdzian_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TSprawdzian_screen", {16, Chooser, false, true, true, true}) {
  Publish("StartClick", &TSprawdzian_screen::StartClick);
  Publish("Image2Click", &TSprawdzian_screen::StartClick);
  Publish("StartMouseMove", &TSprawdzian_screen::StartMouseMove);
  Publish("Image2MouseMove", &TSprawdzian_screen::StartMouseMove);
  LoadScreen();
}

// Timer2 always starts here; Timer1 restarts only when the screen comes back after a minimise, and
// the flag is cleared so a later activation does not restart it.
void TSprawdzian_screen::FormActivate(TObject*) {
  Refresh();
  DrawClock(Canvas()->Handle());
  Timer("Timer2", true);
  if (ResumeFlag) Timer("Timer1", true);
  ResumeFlag = 0;
}

void TSprawdzian_screen::WMActivate(TMessage&) {
  Refresh();
  DrawClock(Canvas()->Handle());
}
