// The launcher on the Wine desktop: its window, the instructions without
// an installation record, and the install area.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "testkit/testkit.h"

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

}  // namespace

TEST(Launcher, ShowsItsPictureCentredAndOpensTheMediumsHelpInNotepad) {
  const std::string dir = testkit::ExeDir() + "../../utilities/launcher/";
  // The medium's help beside the launcher, as on the medium.
  FILE* help = std::fopen((dir + "help.txt").c_str(), "wb");
  std::fputs("Lumetra PL\r\n", help);
  std::fclose(help);
  auto launcher = std::make_unique<testkit::Program>(testkit::ExeDir() + LAUNCHER_EXE);
  HWND w = nullptr;
  ASSERT_TRUE(
      testkit::RunUntil([&] { return (w = launcher->FindWindow("LumetraForm", "Lumetra PL")) != nullptr; }));
  testkit::Settled(w);
  RECT client, outer;
  GetClientRect(w, &client);
  GetWindowRect(w, &outer);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 450);
  EXPECT_NEAR((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 2) << "centred";
  EXPECT_NEAR((outer.top + outer.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 2);
  testkit::RunFor(300);
  testkit::SavePng(w, testkit::ExeDir() + "launcher.png");

  // No installation record: Notepad with the medium's help.
  testkit::Click(w, 38 + 68, 372 + 20);
  FoundWindow notepad{"Notepad"};
  EXPECT_TRUE(testkit::RunUntil(
      [&] {
        EnumWindows(FindByClass, reinterpret_cast<LPARAM>(&notepad));
        return notepad.hwnd != nullptr;
      },
      15000))
      << "Notepad";
  if (notepad.hwnd) {
    PostMessageA(notepad.hwnd, WM_CLOSE, 0, 0);
    testkit::RunUntil([&] { return !IsWindow(notepad.hwnd); }, 10000);
  }
  EXPECT_TRUE(launcher->Running()) << "the launcher stays open";

  // The install area ends the launcher, whether the installer started or not.
  testkit::Click(w, 211 + 84, 368 + 28);
  EXPECT_EQ(launcher->WaitForExit(10000), 0);
  DeleteFileA((dir + "help.txt").c_str());
}
