// The splash shown while the screens are made.
#pragma once

#include "framework/forms.h"

class TIntro_programu : public TForm {
 public:
  explicit TIntro_programu(TComponent* AOwner) : TForm(AOwner, "TIntro_programu") { Load(); }
};

extern TIntro_programu* Intro_programu;
