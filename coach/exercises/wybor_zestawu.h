// The exercise set chooser: exercises 1-8 or 9-16.
#pragma once

#include "coach_screen.h"

class TWybor_zestawu_screen : public TCoachScreen {
 public:
  explicit TWybor_zestawu_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
};
