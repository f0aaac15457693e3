// The pacer on the Wine desktop: the settings panel, the three schemes
// while playing, pause, replay, speed steps and seeking, files of every
// kind, minimising and the help button.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common_texts.h"
#include "launcher_texts.h"
#include "pacer/engine/pace.h"
#include "tests/pacer/install_record_entry.h"
#include "tests/pacer/pacer_fixture.h"
#include "pacer_texts.h"
#include "shared/screen_font.h"

using pacer_layout::ReplayRect;

namespace {

// Lines of five three-letter words: at the first threshold (18) each line
// is 20 characters and counts 5 words, 400 words a minute at 750 ms. Every
// word ends in a tall letter, so that every line's ink starts at the same
// height above its row.
std::string FiveWordLines(int lines) {
  std::string text;
  for (int i = 0; i < lines * 5; ++i) {
    text += static_cast<char>('a' + i % 26);
    text += static_cast<char>('a' + i / 26 % 26);
    text += "bdfhklt"[i % 7];
    text += ' ';
  }
  return text;
}

// Where the pacer draws the lines of the text: right of the panel, between
// the top bar and the bottom controls (no control's place).
const RECT kReadingArea{182, 78, 800, 523};

// Makes `path` a sparse file of `size` bytes: zeros, which end a text, but
// for each piece of text written at its offset.
void WriteSparse(const std::string& path, uint64_t size,
                 std::initializer_list<std::pair<uint64_t, std::string>> pieces) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  LARGE_INTEGER at;
  for (const auto& [offset, text] : pieces) {
    at.QuadPart = static_cast<LONGLONG>(offset);
    SetFilePointerEx(f, at, nullptr, FILE_BEGIN);
    DWORD io = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &io, nullptr);
  }
  at.QuadPart = static_cast<LONGLONG>(size);
  SetFilePointerEx(f, at, nullptr, FILE_BEGIN);
  SetEndOfFile(f);
  CloseHandle(f);
}

}  // namespace

TEST(PacerTexts, EveryCaptionAndLabelFitsItsRectangle) {
  const GdiObject<HFONT> caption_font = CreateScreenFont(pacer_layout::kCaptionFont),
                         label_font = CreateScreenFont(pacer_layout::kLabelFont);
  const HFONT caption = caption_font.get(), label = label_font.get();
  auto fits = [](HFONT font, const RECT& r, const char* text, UINT format) {
    const RECT b = testkit::TextBounds(font, r, text, format);
    return b.right <= r.right && b.bottom <= r.bottom;
  };
  for (const char* const* captions :
       {content::SchemeCaptions, content::LineLengthCaptions, content::FontCaptions})
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(fits(caption, pacer_layout::OptionRects[i], captions[i], DT_WORDBREAK)) << captions[i];
  for (const char* note : {content::SchemeNote, content::LineLengthNote})
    EXPECT_TRUE(fits(caption, pacer_layout::NoteRect, note, DT_WORDBREAK)) << note;
  EXPECT_TRUE(fits(label, pacer_layout::PauseRect, content::PauseLabel, DT_CENTER | DT_WORDBREAK));
  EXPECT_TRUE(fits(label, ReplayRect, content::ReplayLabel, DT_CENTER | DT_WORDBREAK));
}

// Without DirectDraw (its library missing or disabled) the pacer starts and
// tells the user so, in a box that waits for the user, then ends with code 0.
TEST(BrokenPacer, WithoutDirectDrawThePacerSaysSoAndEndsWithCodeZero) {
  if (EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "needs the default desktop";
  const testkit::ProgramWithout without_ddraw(testkit::ExeDir() + PACER_EXE, "ddraw");
  testkit::Program pacer(without_ddraw.path());
  HWND box = nullptr;
  ASSERT_TRUE(
      testkit::RunUntil([&] { return (box = testkit::FindMessageBox(pacer.id())) != nullptr; }, 30000))
      << "running " << pacer.Running() << ", exit code " << pacer.WaitForExit(0);
  ASSERT_TRUE(testkit::Responds(box));
  EXPECT_TRUE(
      testkit::Eventually([&] { return pacer.Messages() == std::string(content::kDirectDrawFailed) + "\n"; },
                          "the message", [&] { return pacer.Messages(); }));
  EXPECT_TRUE(IsWindowVisible(box) && pacer.Running()) << "the box waits for the user";
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(pacer.WaitForExit(10000), 0);
}

TEST_F(Pacer, TheSettingsPanelOpensOnOption2AndClosesBackToTheBackground) {
  EXPECT_TRUE(GetWindowLongA(w_, GWL_EXSTYLE) & WS_EX_TOPMOST) << "stay-on-top";
  const auto before = testkit::Capture(w_);
  OpenSettings();
  ASSERT_TRUE(RadioAt(1) && IsWindowVisible(RadioAt(1)));
  // The first opening selects the stored choice 2, although the layout has
  // option 1 selected.
  EXPECT_TRUE(Checked(2));
  EXPECT_FALSE(Checked(1));
  Save("pacer_settings_panel.png");
  ClickOn("Tekst");  // the WERSY tab: its stored choice is 2 as well
  EXPECT_TRUE(Checked(2));
  CloseSettings();
  EXPECT_TRUE(testkit::Eventually([&] { return RadioAt(1) == nullptr; }, "the option buttons are hidden"));
  // Only the narrower strip is copied back: the rest of the panel's place
  // must already show the background as it was.
  const RECT place{0, 88, 220, 478};
  const auto shown = testkit::ShowsPixels(w_, place, testkit::Region(before, place));
  EXPECT_TRUE(shown) << "the panel's place shows the background";
  if (!shown) Save("pacer_panel_closed_off.png");
}

TEST_F(Pacer, PlaysTheThreeSchemesWithPauseReplayStepsAndSeeking) {
  TempFile text("pacer_schemes.txt", FiveWordLines(400));
  Open(text.path);
  Play();
  // Scheme 2, line under line: each line one row lower. Rows stand 19.53
  // pixels apart, truncated: 19 or 20 between two lines, 58 or 59 over
  // three. A line that a loaded machine missed leaves a gap of whole rows;
  // at least three lines must be seen straight after the one before. (The
  // first look may catch the screen before its first line has settled, so
  // it is left out.)
  constexpr double kRow = 19.53;
  auto rows = [&](LONG d) { return std::lround(d / kRow); };
  auto next_rows = [&](const std::vector<RECT>& l) {
    int next = 0;
    for (size_t i = 2; i < l.size(); ++i) next += rows(l[i].top - l[i - 1].top) == 1;
    return next;
  };
  const std::vector<RECT> under = SeenLines(kReadingArea, [&](const auto& l) { return next_rows(l) >= 3; });
  EXPECT_GE(next_rows(under), 3) << under.size() << " lines seen";  // Left needs 4 lines shown
  // Once the area is full, the next line starts again at its top.
  size_t until_top = under.size();
  for (size_t i = 2; i < under.size(); ++i) {
    const LONG d = under[i].top - under[i - 1].top;
    if (d < 0) {
      until_top = std::min(until_top, i);
      continue;
    }
    EXPECT_GE(rows(d), 1) << "line " << i << " one row or more below the one before";
    EXPECT_NEAR(d, rows(d) * kRow, 1.0) << "line " << i;
  }
  if (until_top > 2) {
    const LONG d = under[until_top - 1].top - under[1].top;
    EXPECT_NEAR(d, rows(d) * kRow, 1.0) << "over " << rows(d) << " rows";
  }
  EXPECT_TRUE(testkit::Steadily(
      w_, [&] { return Ink(kReadingArea).left >= 367; }, "left-aligned at x 367"));
  EXPECT_TRUE(ShowsSpeed(400)) << "five words a line at 750 ms";
  Save("pacer_scheme2.png");

  // Pause: the label blinks; a step while paused shows its speed at once.
  Pause();
  EXPECT_TRUE(testkit::Eventually([&] { return HasInk(pacer_layout::PauseRect); }, content::PauseLabel));
  ClickOn("Plus");
  EXPECT_TRUE(ShowsSpeed(429)) << "400 words a minute, one step up";
  // Left: the last three lines again, under the replay label.
  testkit::PressKey(w_, VK_LEFT);
  testkit::PressKey(w_, VK_SPACE);  // the next Space pauses: Play was clicked
  testkit::PressKey(w_, VK_SPACE);  // and this one plays
  EXPECT_TRUE(testkit::Eventually([&] { return HasInk(ReplayRect); }, content::ReplayLabel));
  EXPECT_TRUE(testkit::Eventually([&] { return !HasInk(ReplayRect); }, "then new lines again"));

  // Scheme 1, line on line: centred in its rectangle.
  OpenSettings();
  Choose(1);
  CloseSettings();
  RECT one{};
  const int centre = (pacer_layout::Scheme1Rect.left + pacer_layout::Scheme1Rect.right) / 2;
  EXPECT_TRUE(testkit::Eventually(
      [&] {
        one = Ink(pacer_layout::Scheme1Rect);
        return std::abs((one.left + one.right) / 2 - centre) <= 4 && one.top < 195 + 12;
      },
      "a line centred at x " + std::to_string(centre) + ", from the rectangle's top",
      [&] {
        return "ink from x " + std::to_string(one.left) + " to " + std::to_string(one.right) + ", at y " +
               std::to_string(one.top);
      }));
  Save("pacer_scheme1.png");

  // Scheme 3, line beside line: from x 190 on, each next line to the right
  // of the one before on its row, or at x 190 one row (30 pixels) lower
  // when it would pass x 790.
  OpenSettings();
  Choose(3);
  CloseSettings();
  // Lines on one row stand each right of the one before, and rows 30
  // pixels apart (a missed line may hide a whole row); no line starts left
  // of x 190, and a row's first line, where it was seen, starts there.
  auto row_starts = [](const std::vector<RECT>& l) {
    int starts = 0;
    for (size_t i = 2; i < l.size(); ++i)
      starts +=
          std::abs(l[i].top - l[i - 1].top) >= 15 && l[i].left < pacer::SchemePositions::Scheme3Left + 6;
    return starts;
  };
  auto beside_pairs = [](const std::vector<RECT>& l) {
    int beside = 0;
    for (size_t i = 2; i < l.size(); ++i) beside += std::abs(l[i].top - l[i - 1].top) < 15;
    return beside;
  };
  const std::vector<RECT> lines = SeenLines(
      RECT{182, 130, 800, 460}, [&](const auto& l) { return row_starts(l) >= 1 && beside_pairs(l) >= 1; });
  EXPECT_GE(row_starts(lines), 1) << "a row's first line was seen, at x 190";
  // The first look may still catch the line of the scheme before.
  const int beside = beside_pairs(lines);
  for (size_t i = 2; i < lines.size(); ++i) {
    const RECT &a = lines[i - 1], &b = lines[i];
    EXPECT_GE(b.left, pacer::SchemePositions::Scheme3Left - 1) << "line " << i;
    // Ink tops differ by a few pixels with the letters of a line.
    if (std::abs(b.top - a.top) < 15) {
      EXPECT_GE(b.left, a.right - 2) << "line " << i << " stands right of the one before";
    } else {
      const LONG d = b.top - a.top;
      EXPECT_GE(d, 24) << "line " << i << " on a lower row";
      EXPECT_NEAR(d, std::lround(d / 30.0) * 30, 6) << "line " << i << " whole rows lower";
    }
  }
  EXPECT_GE(beside, 1) << "some lines stand beside each other";
  EXPECT_TRUE(testkit::Steadily(
      w_,
      [&] {
        return Ink(RECT{182, 130, 800, 460}).right <= pacer_layout::LineRight;
      },
      "no line past x " + std::to_string(pacer_layout::LineRight)));
  Save("pacer_scheme3.png");

  // The track bar seeks; the progress shows where. Paused meanwhile, so
  // that no chunk is read from there before the display is looked at (it
  // then shows how far the file has been read).
  Pause();
  Seek(50);
  EXPECT_TRUE(ShowsProgress(50));
  Play();
  EXPECT_TRUE(testkit::Eventually([&] { return HasInk(kReadingArea); }, "lines from the middle of the file"));
  EXPECT_TRUE(pacer_->Running());
}

TEST_F(Pacer, EmptyBinaryAndHugeSparseFilesOpenPlayAndSeek) {
  std::string binary;
  for (int i = 0; i < 65536; ++i) binary += static_cast<char>((i * 2654435761u) >> 13);
  TempFile empty("pacer_empty.txt"), noise("pacer_binary.txt", binary), sparse("pacer_sparse.txt");
  // 5 GiB of which only the start and the end are written.
  const std::string words = "Ala ma kota, a kot ma Alę. ";
  WriteSparse(sparse.path, 5ull << 30, {{0, words}, {(5ull << 30) - 64, words}});
  struct Case {
    const char* what;
    const std::string& path;
  } cases[] = {{"0 bytes", empty.path}, {"binary", noise.path}, {"5 GiB sparse", sparse.path}};
  for (const auto& c : cases) {
    Open(c.path);
    Play();
    if (&c.path == &empty.path) {
      EXPECT_TRUE(ShowsProgress(100)) << "an empty file ends at once";
    } else {
      testkit::RunFor(1700);  // the point: it plays for a while
    }
    for (int at : {50, 99, 10}) {
      Seek(at);
      testkit::RunFor(900);  // the point: it plays on from there for a while
      ASSERT_TRUE(pacer_->Running()) << c.what;
      int shown = -1;
      EXPECT_TRUE(testkit::Eventually([&] { return (shown = ShownProgress()) >= 0; }, "a progress of 0..100",
                                      [&] { return std::to_string(shown); }))
          << c.what << " after a seek to " << at;
    }
  }
  EXPECT_TRUE(ShowedNoMessage());
}

// The offsets of a file over 4 GiB are kept whole: at 99 % of 5 GiB the
// seek finds the words written there, where an offset cut to 32 bits would
// find zeros, the end of the text, and show nothing.
TEST_F(Pacer, ASeekPastFourGiBPlaysTheTextWrittenThere) {
  TempFile big("pacer_far.txt");
  const uint64_t size = 5ull << 30;
  WriteSparse(big.path, size, {{size / 100 * 99 - 64, FiveWordLines(100)}});
  Open(big.path);
  Seek(99);
  Play();
  EXPECT_TRUE(testkit::Eventually([&] { return HasInk(kReadingArea); }, "a line from 4.95 GiB", {}, 15000));
  EXPECT_TRUE(ShowsProgress(99));
  EXPECT_TRUE(ShowedNoMessage());
}

// The system's minimise sent to the pacer's window itself, not to its
// task-bar button, is the program's Minimalizuj: the desktop mode and no
// window while minimised. The restore sent to that window brings it back,
// where it was, at 800x600 and taking clicks. While it runs, the system's
// maximise and restore leave the window as its layout has it.
TEST_F(Pacer, TheSystemsMinimiseAndRestoreSentToItsWindowAreTheProgramsOwn) {
  RECT shown;
  GetWindowRect(w_, &shown);
  auto in_place = [&] {
    RECT now;
    GetWindowRect(w_, &now);
    return IsWindowVisible(w_) && !IsIconic(w_) && EqualRect(&now, &shown);
  };
  for (WPARAM command : {SC_MAXIMIZE, SC_RESTORE}) {
    PostMessageA(w_, WM_SYSCOMMAND, command, 0);
    EXPECT_TRUE(testkit::Steadily(
        w_, [&] { return in_place() && ScreenWidth() == 800; },
        "the window as it was after the command " + std::to_string(command)));
  }
  PostMessageA(w_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(testkit::Eventually([&] { return ScreenWidth() == 1024 && !IsWindowVisible(w_); },
                                  "the desktop mode and no window while minimised",
                                  [&] { return "at " + std::to_string(ScreenWidth()); }));
  PostMessageA(w_, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(testkit::Eventually([&] { return ScreenWidth() == 800 && in_place(); },
                                  "the window back in its place at 800x600",
                                  [&] { return "at " + std::to_string(ScreenWidth()); }));
  ClickOn("Zamknij");
  EXPECT_EQ(pacer_->WaitForExit(10000), 0);
}

TEST_F(Pacer, MinimisingAndTheHelpButtonLeaveTheDesktopModeUntilRestored) {
  auto restore = [&] {
    PostMessageA(pacer_->FindWindow("LumetraApplication"), WM_SYSCOMMAND, SC_RESTORE, 0);
    auto restored = testkit::Eventually([&] { return ScreenWidth() == 800 && IsWindowVisible(w_); },
                                        "restored, in 800x600");
    if (restored && !testkit::AwaitIdle(w_))
      restored = ::testing::AssertionFailure() << "busy after a restore";
    return restored;
  };
  auto desktop_mode = [] {
    return testkit::Eventually([] { return ScreenWidth() == 1024; }, "the desktop mode");
  };
  ClickOn("Minimalizuj");
  EXPECT_TRUE(desktop_mode()) << "while minimised";
  ASSERT_TRUE(restore());
  // Minimised from outside (the task bar, the system's keys): the same.
  PostMessageA(pacer_->FindWindow("LumetraApplication"), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(testkit::Eventually([&] { return ScreenWidth() == 1024 && !IsWindowVisible(w_); },
                                  "the desktop mode while minimised from outside"));
  ASSERT_TRUE(restore());

  // No installation record: the help says so.
  ClickOn("Pomoc");
  HWND box = AwaitBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(HasShown(std::string(content::kNotInstalled) + "\n"));
  EXPECT_TRUE(desktop_mode()) << "while the help is shown";
  testkit::AnswerMessageBox(box);

  // A number where the 32-bit view's record should be a folder: no record,
  // said in Polish as well.
  const Record number(KEY_WOW64_32KEY, REG_DWORD, "");
  ASSERT_TRUE(restore());
  ClickOn("Pomoc");
  EXPECT_TRUE(HasShown(std::string(content::kNotInstalled) + "\n" + content::kNotInstalled + "\n"));
  box = AwaitBox();
  ASSERT_NE(box, nullptr);
  testkit::AnswerMessageBox(box);

  // And in the 64-bit view a folder too long for a path of the system: it
  // is found, and refused with a message that fits the screen.
  const std::string folder = "C:\\" + std::string(300, 'x');
  const Record long_folder(KEY_WOW64_64KEY, REG_SZ, folder);
  ASSERT_TRUE(restore());
  ClickOn("Pomoc");
  EXPECT_TRUE(
      testkit::Eventually([&] { return pacer_->Messages().find(content::kPathRefused) != std::string::npos; },
                          "the long folder refused", [&] { return pacer_->Messages(); }));
  box = AwaitBox();
  ASSERT_NE(box, nullptr);
  RECT r;
  GetWindowRect(box, &r);
  EXPECT_GE(r.left, 0) << "the message fits the screen";
  EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN));
  testkit::SavePng(testkit::Capture(GetDesktopWindow()), testkit::ExeDir() + "pacer_long_path.png");
  testkit::AnswerMessageBox(box);
  EXPECT_TRUE(restore());
  EXPECT_TRUE(pacer_->Running());
}

// A help that the installation's folder does not hold cannot be opened:
// the message names it, and the pacer, which minimised itself for the
// help, comes back with its mode.
TEST_F(Pacer, AHelpThatDoesNotOpenIsNamedAndThePacerComesBack) {
  const std::string folder = testkit::TempFolder("lumetra-no-help");
  DeleteFileA((folder + "\\help.htm").c_str());
  const Record record(KEY_WOW64_32KEY, REG_SZ, folder);

  ClickOn("Pomoc");
  const HWND box = AwaitBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(testkit::MessageBoxText(box),
            MessageBoxLines(std::string(content::kInstalledHelpMissing) + folder + "\\help.htm"));
  EXPECT_EQ(ScreenWidth(), 1024) << "minimised for the help meanwhile";
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(testkit::Eventually([&] { return ScreenWidth() == 800 && IsWindowVisible(w_); },
                                  "the pacer back with its mode"));
  RemoveDirectoryA(folder.c_str());
}

namespace {

// "Zażółć gęślą jaźń" with its blank: a line of its own at the first
// threshold, as the pacer draws it (code page 1250).
const std::string kPolishLine = "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 ";

std::string Utf16Le(const std::u16string& text) {
  std::string out = "\xff\xfe";
  for (char16_t u : text) out += std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  return out;
}

// A file of the test's temporary folder with any name, deleted with its
// holder.
struct WideTempFile {
  WideTempFile(const std::wstring& name, const std::string& bytes) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    path = std::wstring(dir) + name;
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
  }
  ~WideTempFile() { DeleteFileW(path.c_str()); }
  std::wstring path;
};

}  // namespace

TEST_F(Pacer, ShowsTheTextOfUtf8AndUtf16FilesWhateverTheirNames) {
  std::string utf8, utf16, controls;
  for (int i = 0; i < 60; ++i) utf8 += "Zażółć gęślą jaźń\r\n";
  for (int i = 0; i < 60; ++i) controls += "Zażółć\x01gęślą\x1b jaźń\x0c\r\n";
  std::u16string lines;
  for (int i = 0; i < 60; ++i) lines += u"Zażółć gęślą jaźń\n";
  struct Case {
    const char* what;
    std::wstring name;
    std::string bytes;
  } cases[] = {
      // As today's editors save: UTF-8 without a mark, in a name beyond
      // the code page.
      {"UTF-8", L"\u0416\u0443\u043a.txt", utf8},
      {"UTF-8 with its mark", L"pacer_utf8_mark.txt", "\xef\xbb\xbf" + utf8},
      {"UTF-16", L"pacer_utf16.txt", Utf16Le(lines)},
      // A word pasted from a code page 1250 text leaves the rest UTF-8.
      {"UTF-8 with a code page 1250 word", L"pacer_utf8_stray.txt", utf8 + "pi\xea\xe6\r\n" + utf8},
      // Control characters part words like blanks.
      {"UTF-8 with control characters", L"pacer_controls.txt", controls},
  };
  // The medium size, the one chosen at the start.
  const GdiObject<HFONT> font = CreateScreenFont(pacer_layout::kTextFonts[1]);
  ChooseOption(PanelTab::Schemat, 1);
  for (const auto& c : cases) {
    WideTempFile file(c.name, c.bytes);
    Open(file.path);
    Play();
    EXPECT_TRUE(testkit::Eventually(
        [&] {
          return Shows(pacer_layout::Scheme1Rect, font.get(), kPolishLine,
                       DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        },
        std::string(c.what) + ": the Polish line"));
    if (&c == &cases[0]) Save("pacer_utf8.png");
    Pause();
  }
  EXPECT_TRUE(ShowedNoMessage());
}

TEST_F(Pacer, TheLastPartialLineIsShownBeforeTheEnd) {
  // "zajęcia." is the last word, on a line of its own that is shorter than
  // the threshold. Slowed down before play, each line stands for over two
  // seconds.
  TempFile text("pacer_last_line.txt",
                "jeden dwa trzy cztery zaj\xea"
                "cia.");
  ChooseOption(PanelTab::Schemat, 1);
  Open(text.path);
  Pause();
  for (int i = 0; i < 4; ++i) SlowDownMost();
  Play();
  const GdiObject<HFONT> font = CreateScreenFont(pacer_layout::kTextFonts[1]);
  const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  EXPECT_TRUE(testkit::Eventually(
      [&] {
        return Shows(pacer_layout::Scheme1Rect, font.get(),
                     "zaj\xea"
                     "cia. ",
                     format);
      },
      "the last line", {}, 15000));
  EXPECT_TRUE(
      testkit::Eventually([&] { return !HasInk(pacer_layout::ReadingArea); }, "then the end", {}, 15000));
  EXPECT_TRUE(ShowsProgress(100));
}

TEST_F(Pacer, LongLinesStayInsideTheReadingAreaAndItsFrame) {
  // Lines of the longest option in the large font, 600 to 634 pixels wide:
  // one line in scheme 1, as wide as the reading area is on each side of its
  // centre; scheme 3 breaks a long word into pieces that fit its rows.
  const GdiObject<HFONT> large = CreateScreenFont(pacer_layout::kTextFonts[2]);
  std::string wide;
  for (size_t letters = 3; letters < 12 && wide.empty(); ++letters)
    for (size_t small = 0; small < 8 && wide.empty(); ++small) {
      const std::string word = std::string(letters, 'W') + std::string(small, 'e');
      std::string line;
      while (line.size() < 28) line += word + " ";  // as the line builder closes it
      const RECT b =
          testkit::TextBounds(large.get(), RECT{0, 0, 2000, 100}, line, DT_SINGLELINE | DT_NOPREFIX);
      if (b.right - b.left > 600 && b.right - b.left < 634)
        for (int i = 0; i < 100; ++i) wide += line;
    }
  ASSERT_FALSE(wide.empty());
  std::string word(500, 'W');
  TempFile wide_lines("pacer_wide_lines.txt", wide), long_word("pacer_long_word.txt", word + " koniec");
  ChooseOption(PanelTab::Font, 3);
  ChooseOption(PanelTab::Wersy, 3);
  ChooseOption(PanelTab::Schemat, 1);
  // The frame and the light panel beside the reading area (right of the
  // speed box and of the settings panel's black), as the background shows
  // them before any line.
  const RECT beside{175, 60, 182, 540};
  const auto before = testkit::Capture(w_);
  std::vector<COLORREF> last_beside;
  auto unchanged = [&] {
    return testkit::Steadily(
        w_,
        [&] {
          return (last_beside = testkit::Region(testkit::Capture(w_), beside)) ==
                 testkit::Region(before, beside);
        },
        "the pixels left of the reading area stay as they were",
        [&] {
          return testkit::PixelDifference(last_beside, testkit::Region(before, beside),
                                          beside.right - beside.left);
        });
  };
  Open(wide_lines.path);
  Play();
  ASSERT_TRUE(testkit::Eventually([&] { return HasInk(pacer_layout::ReadingArea); }, "the first line"));
  for (int line = 0; line < 3; ++line) {
    testkit::RunFor(800);  // the point: lines pass meanwhile, one each 750 ms
    EXPECT_TRUE(unchanged());
  }
  Save("pacer_scheme1_wide.png");

  ChooseOption(PanelTab::Schemat, 3);
  Open(long_word.path);
  Play();
  int pieces = 0;
  RECT last{};
  EXPECT_TRUE(testkit::Eventually(
      [&] {
        const RECT ink = Ink(pacer_layout::ReadingArea);
        if (ink.right > ink.left && !EqualRect(&ink, &last)) {
          EXPECT_LE(ink.right, pacer_layout::LineRight) << "a piece of the word runs past the row";
          if (++pieces == 2) Save("pacer_scheme3_long_word.png");
          last = ink;
        }
        return pieces >= 4;
      },
      "four pieces of the long word", [&] { return std::to_string(pieces) + " seen"; }, 15000));
  EXPECT_TRUE(unchanged());
}

// A new file starts a new measurement: an empty file opened after a text
// that was played shows the speed 0, not the words of the text before.
TEST_F(Pacer, ANewFileStartsANewMeasurementOfTheSpeed) {
  TempFile text("pacer_measured.txt", FiveWordLines(100)), empty("pacer_nothing.txt");
  Open(text.path);
  Play();
  ASSERT_TRUE(testkit::Eventually([&] { return SpeedShows(400); }, "five words a line at 750 ms"));
  Open(empty.path);
  Play();
  ASSERT_TRUE(testkit::Eventually([&] { return ShownProgress() == 100; }, "the empty file ends at once"));
  EXPECT_TRUE(testkit::Steadily(
      w_, [&] { return SpeedShows(0); }, "the speed of the empty file, 0"));
}

// Minimised while the settings panel is open, by its own button, from
// outside or by the help button, the pacer comes back with the strip
// closed: no option button stands on it (they are hidden windows), and the
// pointer over the strip opens the panel again.
TEST_F(Pacer, MinimisedWithTheSettingsPanelOpenItComesBackClosedAndOpensAgain) {
  const RECT panel{0, 88, 220, 478};  // where the open panel stands
  const auto closed = testkit::Region(testkit::Capture(w_), panel);
  HWND application = pacer_->FindWindow("LumetraApplication");
  ASSERT_NE(application, nullptr);
  auto help = [&] {
    ClickOn("Pomoc");
    EXPECT_EQ(testkit::AnsweredMessageBox(pacer_->id()), MessageBoxLines(content::kNotInstalled));
  };
  struct Case {
    const char* how;
    std::function<void()> minimise;
  } cases[] = {
      {"its own button", [&] { ClickOn("Minimalizuj"); }},
      {"from outside", [&] { PostMessageA(application, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
      {"the help button", help},
  };
  auto buttons = [&] {
    std::string shown;
    for (int n = 1; n <= 3; ++n)
      if (RadioAt(n)) shown += " " + Radio(n);
    return shown.empty() ? std::string("none") : shown;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    OpenSettings();
    ASSERT_TRUE(testkit::Eventually([&] { return RadioAt(1) && RadioAt(2) && RadioAt(3); }, "the open panel",
                                    buttons));
    const auto open = testkit::Region(testkit::Capture(w_), panel);
    // The pointer rests where it neither opens nor closes the panel.
    ASSERT_TRUE(testkit::MoveMouse(w_, kOffTheBands));
    c.minimise();
    ASSERT_TRUE(testkit::Eventually([&] { return ScreenWidth() == 1024 && !IsWindowVisible(w_); },
                                    "minimised in the desktop mode"));
    PostMessageA(application, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(testkit::Eventually([&] { return ScreenWidth() == 800 && IsWindowVisible(w_); }, "restored"));
    EXPECT_TRUE(testkit::Steadily(
        w_, [&] { return !RadioAt(1) && !RadioAt(2) && !RadioAt(3); }, "no option button on the closed strip",
        buttons));
    EXPECT_TRUE(testkit::ShowsPixels(w_, panel, closed)) << "the closed strip as at the start";
    OpenSettings();
    EXPECT_TRUE(testkit::ShowsPixels(w_, panel, open)) << "the pointer over the strip opens the panel again";
    CloseSettings();
  }
  EXPECT_TRUE(pacer_->Running());
}
