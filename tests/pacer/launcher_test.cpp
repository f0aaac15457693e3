// The launcher on the Wine desktop: its window, the instructions with and
// without an installation record, and the install area.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "framework/forms.h"
#include "launcher_texts.h"
#include "tests/pacer/install_record_entry.h"
#include "tests/utilities/protocol_standin.h"
#include "framework/testkit/testkit.h"

namespace {

struct FoundWindow {
  const char* cls;
  HWND hwnd = nullptr;
};

BOOL CALLBACK FindByClass(HWND hwnd, LPARAM lp) {
  auto* f = reinterpret_cast<FoundWindow*>(lp);
  char cls[64] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  if (IsWindowVisible(hwnd) && std::string(cls) == f->cls) {
    f->hwnd = hwnd;
    return FALSE;
  }
  return TRUE;
}

std::string FullPath(const std::string& path) {
  char full[MAX_PATH] = {};
  GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  return full;
}

const std::string& LauncherDir() {
  static const std::string dir = FullPath(testkit::ExeDir() + LAUNCHER_DIR);
  return dir;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// .htm files known to the system as HTML documents while a test runs, as
// on every Windows (a Wine prefix without its HTML engine has no such type).
class HtmlFileType {
 public:
  HtmlFileType() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, ".htm", 0, KEY_READ, &key) == ERROR_SUCCESS) {
      RegCloseKey(key);
      return;
    }
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, ".htm", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
      return;
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>("htmlfile"), sizeof "htmlfile");
    RegCloseKey(key);
    made_ = true;
  }
  ~HtmlFileType() {
    if (made_) RegDeleteKeyA(HKEY_CLASSES_ROOT, ".htm");
  }
  HtmlFileType(const HtmlFileType&) = delete;
  HtmlFileType& operator=(const HtmlFileType&) = delete;

 private:
  bool made_ = false;
};

// Whether the 32-bit and the 64-bit views of the registry are two (they are
// one on a system that has only 32-bit programs).
bool TwoViews() {
  Record probe(KEY_WOW64_64KEY, REG_SZ, "probe");
  HKEY key = nullptr;
  const bool shared =
      RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRecordKey, 0, KEY_READ | KEY_WOW64_32KEY, &key) == ERROR_SUCCESS;
  if (key) RegCloseKey(key);
  return !shared;
}

// The launcher started from its folder, its window shown.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override { DeleteFiles(); }
  // What a test puts beside the launcher: the medium's help, an installer,
  // a Notepad that would be started in place of the system's.
  static void DeleteFiles() {
    for (const char* file : {"help.txt", "setup.exe", "notepad.exe"})
      DeleteFileA((LauncherDir() + file).c_str());
  }
  // From its folder, where the medium's help lies beside it, unless another
  // current folder is given.
  void Start(const std::string& folder = LauncherDir()) {
    program_ = std::make_unique<testkit::Program>(LauncherDir() + "launcher.exe", folder);
    ASSERT_TRUE(testkit::RunUntil(
        [&] { return (window_ = program_->FindWindow("LumetraForm", "Lumetra PL")) != nullptr; }, 15000));
    ASSERT_TRUE(testkit::AwaitIdle(window_));
  }
  void TearDown() override {
    program_.reset();
    DeleteFiles();
  }
  // A click on a control of the window, by its name in the stored layout.
  void ClickOn(const char* control) {
    static const testkit::Layouts layouts(LauncherDir() + "launcher.exe");
    testkit::Click(window_, layouts.Centre("TForm1", control));
  }
  void ClickInstructions() { ClickOn("Image7"); }
  // The text of the message box that the launcher shows now, answered: the
  // box is gone when this returns.
  std::string AnsweredMessage() { return testkit::AnsweredMessageBox(program_->id()); }
  std::unique_ptr<testkit::Program> program_;
  HWND window_ = nullptr;
};

TEST_F(Launcher, ShowsItsPictureCentredAndOpensTheMediumsHelpInNotepad) {
  ASSERT_NO_FATAL_FAILURE(Start());
  RECT client, outer;
  GetClientRect(window_, &client);
  GetWindowRect(window_, &outer);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 450);
  EXPECT_NEAR((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 2) << "centred";
  EXPECT_NEAR((outer.top + outer.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 2);
  testkit::SavePng(window_, testkit::ExeDir() + "launcher.png");

  // No installation record and no help beside the launcher: it says so,
  // instead of Notepad offering to create the file.
  ClickInstructions();
  EXPECT_EQ(AnsweredMessage(),
            MessageBoxLines(std::string(content::kMediumHelpMissing) + LauncherDir() + "help.txt"));

  // With the medium's help beside it: Notepad shows it.
  WriteFile(LauncherDir() + "help.txt", "Lumetra PL\r\n");
  ClickInstructions();
  FoundWindow notepad{"Notepad"};
  EXPECT_TRUE(testkit::Eventually(
      [&] {
        EnumWindows(FindByClass, reinterpret_cast<LPARAM>(&notepad));
        return notepad.hwnd != nullptr;
      },
      "Notepad", {}, 15000));
  if (notepad.hwnd) {
    PostMessageA(notepad.hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(testkit::Eventually([&] { return !IsWindow(notepad.hwnd); }, "Notepad closes"));
  }
  EXPECT_TRUE(program_->Running()) << "the launcher stays open";
}

// The instructions open the help of the installation that the record names,
// read first in the 32-bit view and then in the 64-bit one; a record that
// is of no use counts as none, and a help file that is gone is named.
TEST_F(Launcher, TheInstructionsFollowTheInstallationRecord) {
  const std::string first = testkit::TempFolder("lumetra-help-first");
  const std::string second = testkit::TempFolder("lumetra-help-second");
  const std::string gone = testkit::TempPath("lumetra-help-gone");
  for (const auto& folder : {first, second}) {
    WriteFile(folder + "\\help.htm", "<!DOCTYPE html><title>help</title>");
  }
  RemoveDirectoryA(gone.c_str());
  // The first folder named through the environment, as an installer may.
  const std::string first_by_variable = "%LUMETRA_HELP_DIR%\\lumetra-help-first";
  SetEnvironmentVariableA("LUMETRA_HELP_DIR", testkit::TempPath("").c_str());  // the launcher inherits it
  ASSERT_NO_FATAL_FAILURE(Start());

  HtmlFileType html;
  ProtocolStandIn browser({"htmlfile"});
  const bool two_views = TwoViews();
  const std::string no_record = std::string(content::kMediumHelpMissing) + LauncherDir() + "help.txt";
  const struct {
    const char* what;
    DWORD type32;  // 0: no record in that view
    std::string path32;
    DWORD type64;
    std::string path64;
    std::string opened;   // the help file opened, or
    std::string message;  // the message shown instead
  } cases[] = {
      {"a number in the 32-bit view only", REG_DWORD, "", 0, "", "", no_record},
      {"a number in the 32-bit view, a folder in the 64-bit one", REG_DWORD, "", REG_SZ, second,
       second + "\\help.htm", ""},
      {"folders in both views", REG_SZ, first, REG_SZ, second, first + "\\help.htm", ""},
      {"a folder named through a variable", REG_EXPAND_SZ, first_by_variable, 0, "", first + "\\help.htm",
       ""},
      {"an empty folder name", REG_SZ, "", 0, "", "", no_record},
      {"a folder that is gone", REG_SZ, gone, 0, "", "",
       std::string(content::kInstalledHelpMissing) + gone + "\\help.htm"},
  };
  std::string received;
  for (const auto& c : cases) {
    if (c.type32 && c.type64 && !two_views) continue;  // one view cannot hold two records
    auto in32 = c.type32 ? std::make_unique<Record>(KEY_WOW64_32KEY, c.type32, c.path32) : nullptr;
    auto in64 = c.type64 ? std::make_unique<Record>(KEY_WOW64_64KEY, c.type64, c.path64) : nullptr;
    ClickInstructions();
    if (!c.opened.empty()) {
      received += c.opened + "\n";
      EXPECT_TRUE(testkit::Eventually([&] { return browser.Received() == received; }, c.opened + " opened",
                                      [&] { return browser.Received() + program_->Messages(); }, 15000))
          << c.what;
      received = browser.Received();
    } else {
      EXPECT_EQ(AnsweredMessage(), MessageBoxLines(c.message)) << c.what;
    }
  }
  EXPECT_EQ(program_->Messages().find("Invalid"), std::string::npos) << program_->Messages();
  EXPECT_TRUE(program_->Running());
  for (const auto& folder : {first, second}) {
    DeleteFileA((folder + "\\help.htm").c_str());
    RemoveDirectoryA(folder.c_str());
  }
}

// What does not start is named in a message, and the launcher stays where
// the user was: an installer that is not there or is no program, a Notepad
// that is no program, a help file that no program of the system opens. An
// installer that starts ends the launcher.
TEST_F(Launcher, WhatDoesNotStartIsNamedAndTheLauncherStays) {
  const std::string installed = testkit::TempFolder("lumetra-help-unopened");
  WriteFile(installed + "\\help.htm", "<!DOCTYPE html><title>help</title>");
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::string setup = LauncherDir() + "setup.exe";
  const std::string no_program = "This is no program.\r\n";

  // No installer beside the launcher, then one that is no program.
  for (const bool present : {false, true}) {
    if (present) WriteFile(setup, no_program);
    ClickOn("Image6");
    EXPECT_EQ(AnsweredMessage(), MessageBoxLines(std::string(content::kSetupNotStarted) + setup))
        << (present ? "no program" : "none");
    EXPECT_TRUE(program_->Running()) << "the launcher stays";
  }

  // The medium's help, and a Notepad beside the launcher (the first place
  // where the system looks for it) that is no program.
  WriteFile(LauncherDir() + "help.txt", "Lumetra PL\r\n");
  WriteFile(LauncherDir() + "notepad.exe", no_program);
  ClickInstructions();
  EXPECT_EQ(AnsweredMessage(), MessageBoxLines(content::kNotepadNotStarted));

  // The installation's help, of a kind that the system opens with a program
  // that is not there.
  {
    HtmlFileType html;
    ProtocolStandIn browser({"htmlfile"}, "\"" + installed + "\\no-browser.exe\" \"%1\"");
    Record record(KEY_WOW64_32KEY, REG_SZ, installed);
    ClickInstructions();
    EXPECT_EQ(AnsweredMessage(),
              MessageBoxLines(std::string(content::kHelpNotOpened) + installed + "\\help.htm"));
  }
  EXPECT_TRUE(program_->Running()) << "the launcher stays";

  // An installer that starts: the launcher ends.
  ASSERT_TRUE(CopyFileA((testkit::ExeDir() + RECORDER_EXE).c_str(), setup.c_str(), FALSE));
  ClickOn("Image6");
  EXPECT_EQ(program_->WaitForExit(10000), 0);
  DeleteFileA((installed + "\\help.htm").c_str());
  RemoveDirectoryA(installed.c_str());
}

// The installer is the current folder's: started from another folder, the
// launcher does not take one that lies beside itself (where the system would
// look first for a bare name) for it.
TEST_F(Launcher, TheInstallerIsTheOneInTheCurrentFolder) {
  const std::string elsewhere = testkit::TempFolder("lumetra-launcher-elsewhere");
  ASSERT_TRUE(
      CopyFileA((testkit::ExeDir() + RECORDER_EXE).c_str(), (LauncherDir() + "setup.exe").c_str(), FALSE));
  ASSERT_NO_FATAL_FAILURE(Start(elsewhere));
  ClickOn("Image6");
  EXPECT_EQ(AnsweredMessage(),
            MessageBoxLines(std::string(content::kSetupNotStarted) + elsewhere + "\\setup.exe"));
  EXPECT_TRUE(program_->Running()) << "the launcher stays";
  program_.reset();
  RemoveDirectoryA(elsewhere.c_str());
}

}  // namespace
