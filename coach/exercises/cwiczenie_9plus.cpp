#include "cwiczenie_9plus.h"

#include "main_menu.h"
#include "wybor_cwiczenia_2.h"

TCwiczenie_9plus_screen::TCwiczenie_9plus_screen(TComponent* AOwner)
    : TCoachScreen(
          AOwner, "TCwiczenie_9plus_screen",
          {12, [] { return static_cast<TForm*>(Wybor_cwiczenia_2_screen); }, false, false, true, false}) {
  LoadScreen();
}

void TCwiczenie_9plus_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
}

void TCwiczenie_9plus_screen::BackClick(TObject* Sender) {
  Main_menu_screen->ResumeCode = 0;
  Main_menu_screen->NextScreen = Wybor_cwiczenia_2_screen;
  StopTimers();
  Close();
}

void TCwiczenie_9plus_screen::WMActivate(TMessage&) {
  Refresh();
  DrawClock(Canvas()->Handle());
}
