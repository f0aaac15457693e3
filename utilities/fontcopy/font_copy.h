// The font installer's window: one button that copies the font file of the
// current folder into the system's fonts folder.
#pragma once

#include "framework/forms.h"
#include "framework/stdctrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);
  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);

  Control<TLabel> Label1{this, "Label1"};
};

extern TForm1* Form1;
