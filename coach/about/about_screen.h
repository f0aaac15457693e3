// The About screen: the producer's credits and rights notice.
#pragma once

#include "coach_screen.h"

class TAbout_screen : public TCoachScreen {
 public:
  explicit TAbout_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
};
