// The theory contents: the three chapter groups.
#pragma once

#include "coach_screen.h"

class TTeoria_spis_screen : public TCoachScreen {
 public:
  explicit TTeoria_spis_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
};
