// The support contact: a new mail message to the support address in the
// user's mail program, and the end.
#pragma once

#include "framework/forms.h"
#include "framework/stdctrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);
  void FormCreate(TObject* Sender);

  Control<TPanel> Panel1{this, "Panel1"};
};

extern TForm1* Form1;
