// The menu of exercises 9-16.
#pragma once

#include "coach_screen.h"

class TWybor_cwiczenia_2_screen : public TCoachScreen {
 public:
  explicit TWybor_cwiczenia_2_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
};
