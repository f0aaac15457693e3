// The contents of chapters 1-3.
#pragma once

#include "coach_screen.h"

class TTeoria_spis_1do3_screen : public TCoachScreen {
 public:
  explicit TTeoria_spis_1do3_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
};
