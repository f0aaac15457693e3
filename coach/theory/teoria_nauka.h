// The theory page reader.
#pragma once

#include "coach_screen.h"

class TTeoria_nauka_screen : public TCoachScreen {
 public:
  explicit TTeoria_nauka_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
};
