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

TSprawdzian_zrozumienie_screen::TSprawdzian_zrozumienie_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TSprawdzian_zrozumienie_screen", {17, Chooser, false, true, true, true}) {
  const char letters[] = "ABC";
  for (int a = 0; a < 3; ++a)
    for (int q = 1; q <= 6; ++q)
      PublishHandler(std::string(1, letters[a]) + std::to_string(q) + "Click",
                     [this, q, a](TObject*) { AnswerClick(q, a + 1); });
  Publish("StartClick", &TSprawdzian_zrozumienie_screen::StartClick);
  Publish("Image2Click", &TSprawdzian_zrozumienie_screen::StartClick);
  Publish("StartMouseMove", &TSprawdzian_zrozumienie_screen::StartMouseMove);
  Publish("Image2MouseMove", &TSprawdzian_zrozumienie_screen::StartMouseMove);
  LoadScreen();
}

void TSprawdzian_zrozumienie_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  ResumeFlag = 0;
}

void TSprawdzian_zrozumienie_screen::WMActivate(TMessage&) {
  Refresh();
}

TPodsumowanie_sprawdzianu_screen::TPodsumowanie_sprawdzianu_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TPodsumowanie_sprawdzianu_screen", {18, Chooser, false, false, true, true}) {
  Publish("PowrotClick", &TPodsumowanie_sprawdzianu_screen::PowrotClick);
  Publish("Image2Click", &TPodsumowanie_sprawdzianu_screen::PowrotClick);
  Publish("PowrotMouseMove", &TPodsumowanie_sprawdzianu_screen::PowrotMouseMove);
  Publish("Image2MouseMove", &TPodsumowanie_sprawdzianu_screen::PowrotMouseMove);
  LoadScreen();
}

void TPodsumowanie_sprawdzianu_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
  Sleep(500);
}

void TPodsumowanie_sprawdzianu_screen::WMActivate(TMessage&) {
  Refresh();
}
