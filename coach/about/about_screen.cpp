#include "about_screen.h"

#include "main_menu.h"

TAbout_screen::TAbout_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TAbout_screen", {1, nullptr, false, true, true, true, false}) {
  LoadScreen();
}

void TAbout_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  ResumeFlag = 0;
}

void TAbout_screen::WMActivate(TMessage&) {}
