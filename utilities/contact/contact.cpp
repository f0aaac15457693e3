#include "utilities/contact/contact.h"

#include <shellapi.h>

#include <string>

#include "settings/settings.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner, "TForm1") {
  Publish("FormCreate", &TForm1::FormCreate);
  Load();
}

void TForm1::FormCreate(TObject*) {
  Panel1->Caption = SupportAddress;
  // The system's handler for mail addresses opens the new message; whether
  // it could is not this program's to report.
  const std::string address = std::string("mailto:") + SupportAddress;
  ShellExecuteA(Handle(), "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  Application->Terminate();
}
