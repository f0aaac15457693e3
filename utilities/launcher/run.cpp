#include "utilities/launcher/run.h"

#include <cstdlib>

#include "shared/install_record.h"
#include "launcher_texts.h"
#include "framework/sysutils.h"

TForm1* Form1 = nullptr;

namespace {

// The medium's plain-text help, beside the launcher in the current folder.
constexpr char kMediumHelp[] = "help.txt";
// The medium's installer, in the current folder.
constexpr char kSetup[] = "setup.exe";

// Starts a command line as WinExec does; whether the program started (the
// system's result is above 31 then).
bool Started(const std::string& command, int show) {
  return WinExec(command.c_str(), show) > 31;
}

}  // namespace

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
  // By its full path: a bare name would also be looked for beside the
  // launcher and in the system's folders, and start another program of
  // that name where the current folder has none.
  const std::string setup = ExpandFileName(kSetup);
  if (Started("\"" + setup + "\"", SW_SHOW)) std::exit(0);
  // Ended, the launcher would leave the user with nothing at all.
  ShowMessage(std::string(content::kSetupNotStarted) + setup);
}

void TForm1::Image7Click(TObject*) {
  if (const auto folder = ReadInstallPath()) {
    OpenInstalledHelp(Handle(), *folder);
    return;
  }
  // Notepad would offer to create a help file that is not there.
  if (!FileExists(kMediumHelp)) {
    ShowMessage(std::string(content::kMediumHelpMissing) + ExpandFileName(kMediumHelp));
    return;
  }
  if (!Started(std::string("notepad ") + kMediumHelp, SW_SHOWMAXIMIZED))
    ShowMessage(content::kNotepadNotStarted);
}

void TForm1::Image2Click(TObject*) {
  StartInstalled("\\coach.exe", true);
}

void TForm1::StartInstalled(const char* name, bool minimise) {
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
  if (Started("\"" + *program + "\"", SW_SHOW)) return;
  // Nothing came up in the launcher's place: it comes back, and says why.
  if (minimise) Application->Restore();
  ShowMessage(std::string(content::kProgramNotStarted) + *program);
}
