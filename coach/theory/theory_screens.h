// The theory section: the contents of the three chapter groups, the page
// reader, and the contents of chapters 1-3.
#pragma once

#include "coach_screen.h"

class TTeoria_spis_screen : public TCoachScreen {
 public:
  explicit TTeoria_spis_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
};

class TTeoria_nauka_screen : public TCoachScreen {
 public:
  explicit TTeoria_nauka_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
};

class TTeoria_spis_1do3_screen : public TCoachScreen {
 public:
  explicit TTeoria_spis_1do3_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
};
