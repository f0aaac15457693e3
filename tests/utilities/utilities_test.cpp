// The font installer and the support contact, started from the medium as
// users start them: the copy into the fonts folder with the messages read
// from the box, and the mail address handed to the system's mail handler.
#include <gtest/gtest.h>
#include <shlobj.h>

#include "fontcopy_texts.h"
#include "tests/utilities/medium.h"
#include "tests/utilities/protocol_standin.h"
#include "settings/settings.h"
#include "framework/stdctrls.h"
#include "framework/testkit/testkit.h"

namespace {

std::string FontsFolder() {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_FONTS, nullptr, 0, path);
  return path;
}

BOOL CALLBACK FindLabel(HWND hwnd, LPARAM lp) {
  char cls[16] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpiA(cls, "Static") != 0) return TRUE;
  *reinterpret_cast<HWND*>(lp) = hwnd;
  return FALSE;
}

std::string WindowText(HWND w) {
  char text[1024] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

// The font installer on the desktop, its window found, and the fonts folder
// without the font file before and after.
class FontCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    destination_ = FontsFolder() + "\\comic.ttf";
    DeleteFileA(destination_.c_str());
    ours_ = FileBytes(MediumPath("comic.ttf"));
    ASSERT_GT(ours_.size(), 10000u) << "the medium carries the font file";
  }
  void TearDown() override {
    program_.reset();
    DeleteFileA(destination_.c_str());
  }
  void Start(const std::string& directory) {
    program_ = std::make_unique<testkit::Program>(MediumPath("fontcopy.exe"), directory);
    ASSERT_TRUE(testkit::RunUntil(
        [&] { return (window_ = program_->FindWindow("LumetraForm", "Font copy")); }, 15000));
    ASSERT_TRUE(testkit::AwaitIdle(window_));
    EnumChildWindows(window_, FindLabel, reinterpret_cast<LPARAM>(&label_));
    ASSERT_NE(label_, nullptr);
  }
  // Clicks "Kopiuj" and returns the text of the message box that follows;
  // the box stays open until Answer.
  std::string ClickCopy() {
    static const testkit::Layouts layouts(MediumPath("fontcopy.exe"));
    testkit::Click(window_, layouts.Centre("TForm1", "Button1"));
    box_ = testkit::AwaitMessageBox(program_->id());
    return box_ ? testkit::MessageBoxText(box_) : "(no message box)";
  }
  void Answer() { testkit::AnswerMessageBox(box_); }
  // The label shows the text, once the installer has set it.
  ::testing::AssertionResult LabelShows(const std::string& text) const {
    return testkit::Eventually([&] { return WindowText(label_) == text; }, "the label shows " + text,
                               [&] { return WindowText(label_); });
  }
  std::string destination_, ours_;
  std::unique_ptr<testkit::Program> program_;
  HWND window_ = nullptr, label_ = nullptr, box_ = nullptr;
};

TEST_F(FontCopy, CopiesTheFontShowsTheFolderAndCopiesAgainOverItsOwnFile) {
  Start(MediumPath(""));
  EXPECT_TRUE(LabelShows(content::kInstruction));
  EXPECT_EQ(ClickCopy(), content::kDone);
  EXPECT_TRUE(LabelShows(FontsFolder())) << "the label shows the fonts folder";
  EXPECT_EQ(FileBytes(destination_), ours_);

  // The picture of the window with its message, from the desktop.
  RECT w, b;
  GetWindowRect(window_, &w);
  GetWindowRect(box_, &b);
  RECT all;
  UnionRect(&all, &w, &b);
  const testkit::Pixels desktop = testkit::Capture(GetDesktopWindow());
  testkit::Pixels shot;
  shot.width = all.right - all.left;
  shot.height = all.bottom - all.top;
  for (int y = all.top; y < all.bottom; ++y)
    for (int x = all.left; x < all.right; ++x)
      shot.data.push_back(x >= 0 && y >= 0 && x < desktop.width && y < desktop.height ? desktop.at(x, y) : 0);
  testkit::SavePng(shot, testkit::ExeDir() + "fontcopy_after_copy.png");
  Answer();

  EXPECT_EQ(ClickCopy(), content::kDone) << "a second click copies over its own copy";
  Answer();
  EXPECT_EQ(FileBytes(destination_), ours_);
  PostMessageA(window_, WM_CLOSE, 0, 0);
  EXPECT_EQ(program_->WaitForExit(10000), 0);
}

TEST_F(FontCopy, LeavesAnotherFontOfThatNameAlone) {
  const std::string other = "not our font, a font of the system";
  HANDLE f = CreateFileA(destination_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(f, other.data(), static_cast<DWORD>(other.size()), &written, nullptr);
  CloseHandle(f);
  Start(MediumPath(""));
  EXPECT_EQ(ClickCopy(), content::kOtherFontKept);
  Answer();
  EXPECT_EQ(FileBytes(destination_), other);
}

TEST_F(FontCopy, WithoutTheFontFileInItsFolderReportsTheFailure) {
  const std::string empty = testkit::TempFolder("fontcopy-empty");
  DeleteFileA((empty + "\\comic.ttf").c_str());
  Start(empty);
  EXPECT_EQ(ClickCopy(), content::kCopyFailed);
  EXPECT_TRUE(LabelShows(FontsFolder())) << "the label shows the fonts folder all the same";
  Answer();
  EXPECT_EQ(GetFileAttributesA(destination_.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(program_->Running()) << "the window stays for another click";
  RemoveDirectoryA(empty.c_str());
}

TEST(FontCopyTexts, TheInstructionFitsItsLabel) {
  TFont font;  // the labels' font
  const RECT label = testkit::Layouts(MediumPath("fontcopy.exe")).Bounds("TForm1", "Label1");
  const RECT r =
      testkit::TextBounds(font.Handle(), label, content::kInstruction, DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_LE(r.right, label.right);
  EXPECT_LE(r.bottom, label.bottom);
}

// The medium's help as Notepad reads it: code page 1250, CR LF line ends.
TEST(MediumHelp, IsWrittenInCodePage1250WithCrLfLineEnds) {
  const std::string bytes = FileBytes(MediumPath("help.txt"));
  ASSERT_GT(bytes.size(), 1000u);
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a bare line feed at byte " << at;
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line is ended too";
  std::wstring text(bytes.size(), L'\0');
  text.resize(MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                  text.data(), static_cast<int>(text.size())));
  EXPECT_NE(text.find(L"\r\nInstrukcja obs\u0142ugi\r\n"), std::wstring::npos)
      << "Polish letters of the code page";
}

bool EnvIs(const char* name, const char* value) {
  char buf[32] = {};
  return GetEnvironmentVariableA(name, buf, sizeof buf) > 0 && std::string(buf) == value;
}

// The font installer and the metronome keep their designed places on a
// desktop that holds them, and move just inside one that does not (the
// 640x480 desktop of the small screen), so that every button is in reach.
TEST(SmallWindows, KeepTheirPlaceOrMoveInsideTheDesktop) {
  const bool small = EnvIs("LUMETRA_SCREEN", "small");
  const struct {
    const char* exe;
    const char* caption;
    int left, top;
  } cases[] = {{"metronom.exe", "Metronom", 412, 195}, {"fontcopy.exe", "Font copy", 402, 205}};
  for (const auto& c : cases) {
    testkit::Program program(MediumPath(c.exe));
    HWND w = nullptr;
    ASSERT_TRUE(testkit::RunUntil([&] { return (w = program.FindWindow("LumetraForm", c.caption)); }, 15000))
        << c.exe;
    // Where it stands once it has handled its start-up, and still a moment
    // later.
    RECT r{};
    auto placed = [&] {
      GetWindowRect(w, &r);
      if (!small) return r.left == c.left && r.top == c.top;
      // Just inside: moved only as far as it must.
      return r.left > 0 && r.top >= 0 && r.right <= 640 && r.bottom <= 480;
    };
    EXPECT_TRUE(testkit::Steadily(
        w, placed, std::string(c.exe) + (small ? " inside the desktop" : " at its designed place"),
        [&] { return "at " + std::to_string(r.left) + "," + std::to_string(r.top); }));
    PostMessageA(w, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(10000), 0) << c.exe;
  }
}

TEST(Contact, HandsTheSupportAddressToTheMailHandlerAndEndsWithCodeZero) {
  struct Case {
    const char* what;
    bool handler_works;
  } cases[] = {{"a mail program", true}, {"a handler that cannot start", false}};
  for (const auto& c : cases) {
    ProtocolStandIn mail({"mailto"}, c.handler_works ? "" : "\"C:\\nowhere\\mail.exe\" \"%1\"");
    testkit::Program contact(MediumPath("contact.exe"));
    EXPECT_EQ(contact.WaitForExit(15000), 0) << c.what;
    if (c.handler_works) {
      EXPECT_TRUE(testkit::RunUntil([&] { return !mail.Received().empty(); }, 10000)) << c.what;
      EXPECT_EQ(mail.Received(), std::string("mailto:") + SupportAddress + "\n");
    } else {
      testkit::RunFor(500);  // the point: a moment for what must not come
      EXPECT_EQ(mail.Received(), "") << c.what;
    }
  }
}

}  // namespace
