#include "run.h"

#include <cstdlib>

#include "install_record.h"
#include "launcher_texts.h"
#include "registry.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner, "TForm1") {
  Publish("Image6Click", &TForm1::Image6Click);
  Publish("Image7Click", &TForm1::Image7Click);
  Publish("Image2Click", &TForm1::Image2Click);
  Publish("Image3Click", &TForm1::Image3Click);
  Publish("Image4Click", &TForm1::Image4Click);
  Publish("Image5Click", &TForm1::Image5Click);
  Load();
}

void TForm1::Image6Click(TObject*) {
  WinExec("setup.exe", SW_SHOW);
  std::exit(0);
}

void TForm1::Image7Click(TObject*) {
  try {
    const auto folder = ReadInstallPath();
    if (!folder) {
      WinExec("notepad help.txt", SW_SHOWMAXIMIZED);
      return;
    }
    OpenInstalledHelp(Handle(), *folder);
  } catch (const ERegistryException& e) {
    Application->ShowException(e);
  }
}

void TForm1::Image2Click(TObject*) {
  StartInstalled("\\coach.exe", true);
}

void TForm1::StartInstalled(const char* name, bool minimise) {
  try {
    const auto folder = ReadInstallPath();
    if (!folder) {
      ShowMessage(content::kNotInstalled);
      return;
    }
    const auto program = InstalledFilePath(*folder, name);
    if (!program) {
      ShowMessage(std::string(content::kPathRefused) + *folder + name);
      return;
    }
    if (minimise) Application->Minimize();
    // Quoted: a folder with blanks is one program, not a program and its arguments.
    WinExec(("\"" + *program + "\"").c_str(), SW_SHOW);
  } catch (const ERegistryException& e) {
    Application->ShowException(e);
  }
}
