/*
 * Defines the comprehension quiz under resume code 17 (kQuiz), whose eighteen answer buttons all
 * route to one handler.
 */
#include "sprawdzian_zrozumienie.h"

#include "main_menu.h"
#include "wybor_sprawdzianu.h"

namespace {
TForm* Chooser() {
  return Wybor_sprawdzianu_screen;
}
}  // namespace

TSprawdzian_zrozumienie_screen::TSprawdzian_zrozumienie_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TSprawdzian_zrozumienie_screen", {17, Chooser, false, true, true, true}) {
  // Publishes A1Click..C6Click: letter A..C becomes answer 1..3 and the digit the question, e.g.
  // "B4Click" calls AnswerClick(4, 2).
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
