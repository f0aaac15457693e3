// The test summary: a mark per answer, the reading speed and the comprehension.
#pragma once

#include "coach_screen.h"

class TPodsumowanie_sprawdzianu_screen : public TCoachScreen {
 public:
  explicit TPodsumowanie_sprawdzianu_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void PowrotClick(TObject* Sender) {}
  void PowrotMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {}
};
