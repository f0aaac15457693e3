// The start window of the distribution medium: start the installer, or
// open the instructions.
#pragma once

#include "framework/forms.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);
  // The install area: starts "setup.exe" of the medium and ends; an
  // installer that does not start is named, and the launcher stays.
  void Image6Click(TObject* Sender);
  // The instructions area: the installed HTML help, else the medium's
  // plain-text help in Notepad.
  void Image7Click(TObject* Sender);
  // Starters of the installed programs; no control of the layout runs them.
  // A program that does not start is named (the launcher, minimised for
  // the course, comes back first).
  void Image2Click(TObject* Sender);
  void Image3Click(TObject* Sender) { StartInstalled("\\pacer.exe", false); }
  void Image4Click(TObject* Sender) { StartInstalled("\\pacer800x600.exe", false); }
  void Image5Click(TObject* Sender) { StartInstalled("\\metronom.exe", false); }

 private:
  void StartInstalled(const char* name, bool minimise);
};

extern TForm1* Form1;
