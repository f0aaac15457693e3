// The comprehension quiz: six questions on the text just read.
#pragma once

#include "coach_screen.h"

class TSprawdzian_zrozumienie_screen : public TCoachScreen {
 public:
  explicit TSprawdzian_zrozumienie_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void AnswerClick(int question, int answer) {}
  void StartClick(TObject* Sender) {}
  void StartMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {}
};
