// The menu of exercises 1-8.
#pragma once

#include "coach_screen.h"

class TWybor_cwiczenia_screen : public TCoachScreen {
 public:
  explicit TWybor_cwiczenia_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
};
