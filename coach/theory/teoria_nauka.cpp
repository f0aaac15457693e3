#include "teoria_nauka.h"

#include "main_menu.h"
#include "teoria_spis.h"

TTeoria_nauka_screen::TTeoria_nauka_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TTeoria_nauka_screen",
                   {21, [] { return static_cast<TForm*>(Teoria_spis_screen); }, false, true, true, true}) {
  LoadScreen();
}

void TTeoria_nauka_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  DrawClock(Canvas()->Handle());
  ResumeFlag = 0;
}

void TTeoria_nauka_screen::WMActivate(TMessage&) {
  Refresh();
  DrawClock(Canvas()->Handle());
}
