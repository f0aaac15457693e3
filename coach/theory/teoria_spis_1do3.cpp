#include "teoria_spis_1do3.h"

#include "main_menu.h"

TTeoria_spis_1do3_screen::TTeoria_spis_1do3_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TTeoria_spis_1do3_screen", {0, nullptr, false, false, false, false}) {
  LoadScreen();
}

void TTeoria_spis_1do3_screen::FormActivate(TObject*) {
  Refresh();
}
