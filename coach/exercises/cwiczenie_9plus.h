// The text exercises 9-16: picture pages with their solutions.
#pragma once

#include "coach_screen.h"

class TCwiczenie_9plus_screen : public TCoachScreen {
 public:
  explicit TCwiczenie_9plus_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void BackClick(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
};
