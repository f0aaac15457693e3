/*
 * Gives the three theory screens their options in positional form and their activation handlers.
 * The first value is the resume code each screen leaves, the second the screen it belongs to.
 */
#include "theory_screens.h"

#include "main_menu.h"

// 20 is kTheoryContents; it has no parent screen.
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

// 21 is kTheoryPage, with the theory contents as its parent.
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

// 0 is kNone: nothing resumes to this screen.
TTeoria_spis_1do3_screen::TTeoria_spis_1do3_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TTeoria_spis_1do3_screen", {0, nullptr, false, false, false, false}) {
  LoadScreen();
}

void TTeoria_spis_1do3_screen::FormActivate(TObject*) {
  Refresh();
}
