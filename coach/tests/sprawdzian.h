// The timed reading: the chosen test read part by part against the clock.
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
