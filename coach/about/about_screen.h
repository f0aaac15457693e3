// The About screen: the producer's credits and rights notice, and the link
// to the producer's site.
#pragma once

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"

class TAbout_screen : public TCoachScreen {
 public:
  explicit TAbout_screen(TComponent* AOwner);
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void Image2Click(TObject* Sender);
  // Keys pressed on the screen do nothing.
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {}

 protected:
  void CreateScreen() override;

 private:
  // Repaints the screen and draws the clock, the credits and the notice.
  void DrawAboutText();
  GdiObject<HFONT> CreditsFont, LegalFont;
};
