#include "teoria_spis.h"

#include "main_menu.h"

TTeoria_spis_screen::TTeoria_spis_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TTeoria_spis_screen", {20, nullptr, false, false, false, true}) {
  LoadScreen();
}

void TTeoria_spis_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TTeoria_spis_screen::Image1MouseMove(TObject*, TShiftState, int, int) {}
