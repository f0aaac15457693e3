// The timed reading, the comprehension quiz and the test summary.
#pragma once

#include "coach_screen.h"

class TSprawdzian_screen : public TCoachScreen {
 public:
  explicit TSprawdzian_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void Timer1Timer(TObject* Sender) override {}
  void StartClick(TObject* Sender) {}
  void StartMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {}
};

class TSprawdzian_zrozumienie_screen : public TCoachScreen {
 public:
  explicit TSprawdzian_zrozumienie_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void AnswerClick(int question, int answer) {}
  void StartClick(TObject* Sender) {}
  void StartMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {}
};

class TPodsumowanie_sprawdzianu_screen : public TCoachScreen {
 public:
  explicit TPodsumowanie_sprawdzianu_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void PowrotClick(TObject* Sender) {}
  void PowrotMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {}
};
