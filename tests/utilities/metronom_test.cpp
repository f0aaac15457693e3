// The metronome started from the medium, its beats counted from what the
// test run's sound output wrote: the run's ALSA configuration sends Wine's
// sound into files of LUMETRA_SOUND_DIR, one click for each beat played.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/forms.h"
#include "tests/utilities/medium.h"
#include "metronom_texts.h"
#include "tools/sound/onsets.h"
#include "metronom/rhythm.h"
#include "framework/testkit/testkit.h"

namespace {

// The folder of the sound files, as a Windows path.
std::string SoundDir() {
  char unix_path[MAX_PATH] = {};
  if (!GetEnvironmentVariableA("LUMETRA_SOUND_DIR", unix_path, MAX_PATH)) return {};
  std::string dir = std::string("Z:") + unix_path;
  for (char& c : dir)
    if (c == '/') c = '\\';
  return dir;
}

// A control of the metronome's window by its name in the stored layout:
// its middle.
POINT MetronomControl(const char* control) {
  static const testkit::Layouts layouts(MediumPath("metronom.exe"));
  return layouts.Centre("TMetronom", control);
}

template <class F>
void ForEachSoundFile(const std::string& dir, F f) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) f(dir + "\\" + fd.cFileName);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
}

class Metronom : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = SoundDir();
    ASSERT_FALSE(dir_.empty()) << "the test run sets LUMETRA_SOUND_DIR (scripts/wine-env.sh)";
    ForEachSoundFile(dir_, [](const std::string& f) { DeleteFileA(f.c_str()); });
    program_ = std::make_unique<testkit::Program>(MediumPath("metronom.exe"));
    ASSERT_TRUE(testkit::RunUntil([&] { return (window_ = program_->FindWindow("LumetraForm", "Metronom")); },
                                  15000));
    ASSERT_TRUE(testkit::AwaitIdle(window_));
  }
  void TearDown() override {
    if (window_ && program_->Running()) {
      PostMessageA(window_, WM_CLOSE, 0, 0);
      EXPECT_EQ(program_->WaitForExit(10000), 0) << "closing the window ends the metronome";
    }
  }
  // The clicks that the sound output has received so far.
  int Beats() const {
    int beats = 0;
    ForEachSoundFile(dir_, [&](const std::string& f) {
      const std::string bytes = FileBytes(f);
      sound::OnsetDetector onsets;
      beats += onsets.Feed(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
    });
    return beats;
  }
  // Waits (at most ten seconds) for the count to reach `n`; the time it was
  // reached, in ms after `from`, or -1. Taken from a time before the action
  // that schedules the beat, it is never less than the beat's due time: a
  // slow machine only hears a beat later, so only lower bounds are checked.
  long BeatHeardAfter(int n, DWORD from) const {
    if (!testkit::RunUntil([&] { return Beats() >= n; }, 10000)) return -1;
    return static_cast<long>(GetTickCount() - from);
  }
  // Waits (at most ten seconds) for `ms` on end without a new beat; true
  // when they came. No rhythm waits that long between two beats.
  bool QuietFor(DWORD ms) const {
    const DWORD start = GetTickCount();
    int count = Beats();
    DWORD since = start;
    while (GetTickCount() - since < ms) {
      if (GetTickCount() - start > 10000) return false;
      testkit::RunFor(20);
      const int now = Beats();
      if (now != count) {
        count = now;
        since = GetTickCount();
      }
    }
    return true;
  }
  // Clicks a rhythm button and waits for the beat after it; the time it came
  // in ms after the metronome had handled the click, or -1. A beat that
  // begins while the one before still sounds, or within the silence that
  // the counting needs before a beat, is heard as one with it: so the
  // metronome's thread is held from before the click until that one has
  // surely ended, and then takes the click before any timer of its own
  // (input comes before timer ticks).
  long ClickAndHear(const char* button) {
    HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(window_, nullptr));
    if (!thread) return -1;
    SuspendThread(thread);
    testkit::RunFor(200);  // longer than a click and the silence after it
    const int n = Beats() + 1;
    testkit::SendClick(window_, ControlAt(button));
    ResumeThread(thread);
    CloseHandle(thread);
    if (!testkit::AwaitIdle(window_)) return -1;
    return BeatHeardAfter(n, GetTickCount());
  }
  // A control of the window by its name in the stored layout: its middle,
  // and a click there.
  static POINT ControlAt(const char* control) { return MetronomControl(control); }
  void ClickOn(const char* control) { testkit::Click(window_, ControlAt(control)); }
  std::string dir_;
  std::unique_ptr<testkit::Program> program_;
  HWND window_ = nullptr;
};

TEST_F(Metronom, ShowsItsPictureInAWindowOfItsSize) {
  RECT r;
  GetClientRect(window_, &r);
  EXPECT_EQ(r.right, 400);
  EXPECT_EQ(r.bottom, 300);
  testkit::SavePng(window_, testkit::ExeDir() + "metronom.png");
  testkit::RunFor(1000);  // the point: a second in which no beat may come
  EXPECT_EQ(Beats(), 0) << "silent at start";
}

// A timer wakes at its due time or a little after; the clocks of the two
// processes may differ by a tick.
constexpr long kClockSlackMs = 20;
// The interval a rhythm's timer holds before it first beats (the layout's).
constexpr long kHeldMs = 1000;

TEST_F(Metronom, PlayStopAndTheRhythmButtonsBeatAsTheirTimersSay) {
  // Play at start: rhythm 1, no beat at once; 300 ms, then 800 ms.
  DWORD clicked = GetTickCount();
  ClickOn("Play");
  EXPECT_GE(BeatHeardAfter(1, clicked), 300 - kClockSlackMs) << "Play plays no beat of its own";
  EXPECT_GE(BeatHeardAfter(2, clicked), 300 + 800 - kClockSlackMs)
      << "after rhythm 1's first beat its timer waits 800 ms";

  ClickOn("Stop");
  ASSERT_TRUE(QuietFor(1500)) << "Stop silences";

  // Rytm2: a beat at once, the layout's 1000 ms, then three of 300 ms.
  const int stopped = Beats();
  clicked = GetTickCount();
  const long at_once = ClickAndHear("Rytm2");
  EXPECT_GE(at_once, 0) << "a rhythm button beats";
  EXPECT_LT(at_once, kHeldMs - kClockSlackMs) << "a rhythm button beats at once";
  EXPECT_GE(BeatHeardAfter(stopped + 2, clicked), kHeldMs - kClockSlackMs) << "then its timer's held 1000 ms";
  EXPECT_GE(BeatHeardAfter(stopped + 5, clicked), kHeldMs + 900 - kClockSlackMs) << "then 300, 300, 300 ms";

  // Switching to rhythm 3 beats at once too.
  const long switched = ClickAndHear("Rytm3");
  EXPECT_GE(switched, 0) << "another rhythm button beats";
  EXPECT_LT(switched, kHeldMs - kClockSlackMs) << "another rhythm button beats at once";

  // Stop and Play: no beat of Play's own, then rhythm 3 goes on after the
  // interval its timer holds (its shortest, if it has beaten since).
  ClickOn("Stop");
  ASSERT_TRUE(QuietFor(1300));
  const rhythm::Pattern& three = rhythm::kPatterns[2];
  const long shortest = *std::min_element(three.intervals, three.intervals + three.beats);
  const int paused = Beats();
  clicked = GetTickCount();
  ClickOn("Play");
  const long resumed = BeatHeardAfter(paused + 1, clicked);
  EXPECT_GE(resumed, 0) << "Play resumes the last chosen rhythm";
  EXPECT_GE(resumed, shortest - kClockSlackMs) << "Play resumes without a beat of its own";
}

// Started where its sound file is not, the metronome says so at the first
// rhythm, once, and plays the rhythm all the same.
TEST(MetronomWithoutItsSound, SaysOnceThatTheSoundFileIsMissing) {
  const std::string folder = testkit::TempFolder("metronom-silent");
  DeleteFileA((folder + "\\typing.wav").c_str());
  testkit::Program program(MediumPath("metronom.exe"), folder);
  HWND w = nullptr;
  ASSERT_TRUE(testkit::RunUntil([&] { return (w = program.FindWindow("LumetraForm", "Metronom")); }, 15000));
  ASSERT_TRUE(testkit::AwaitIdle(w));
  // The click's handler shows the box: the click returns once it waits.
  HWND box = nullptr;
  ASSERT_TRUE(testkit::Click(w, MetronomControl("Rytm1")));
  ASSERT_TRUE(testkit::Eventually([&] { return (box = testkit::FindMessageBox(program.id())) != nullptr; },
                                  "a message box at Rytm1"));
  const std::string expected =
      MessageBoxLines(std::string(content::kSoundMissing) + folder + "\\typing.wav") + "\n";
  EXPECT_TRUE(testkit::Eventually([&] { return program.Messages() == expected; }, "the message",
                                  [&] { return program.Messages(); }));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(testkit::Eventually([&] { return !IsWindow(box); }, "the message box closes"));
  ASSERT_TRUE(testkit::Click(w, MetronomControl("Rytm2")));
  EXPECT_TRUE(testkit::Steadily(
      w, [&] { return !testkit::FindMessageBox(program.id()) && program.Messages() == expected; },
      "said once: Rytm2 plays without a word", [&] { return program.Messages(); }));
  PostMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(10000), 0);
  RemoveDirectoryA(folder.c_str());
}

// Started where its sound file is there but cannot be played, the
// metronome says so at the first rhythm, once, and plays the rhythm all the
// same; a good file (the medium's) is played without a word.
TEST(MetronomWithAnUnplayableSound, SaysOnceThatTheSoundFileCannotBePlayed) {
  const std::string wave_header =
      std::string("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00", 20) +
      std::string("\x01\x00\x01\x00\x44\xac\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00", 16);
  const struct {
    const char* what;
    std::string bytes;
    bool said;
  } cases[] = {
      {"an empty file", "", true},
      {"a text", "no sound here\r\n", true},
      {"a sound cut short", wave_header + std::string("data\x00\x10\x00\x00", 8) + std::string(16, '\0'),
       true},
      {"the medium's sound", FileBytes(MediumPath("typing.wav")), false},
  };
  const std::string folder = testkit::TempFolder("metronom-unplayable");
  const std::string sound = folder + "\\typing.wav";
  ASSERT_GT(cases[3].bytes.size(), 44u) << "the medium's sound is there";
  for (const auto& c : cases) {
    {
      HANDLE f = CreateFileA(sound.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      ASSERT_NE(f, INVALID_HANDLE_VALUE);
      DWORD written = 0;
      WriteFile(f, c.bytes.data(), static_cast<DWORD>(c.bytes.size()), &written, nullptr);
      CloseHandle(f);
    }
    testkit::Program program(MediumPath("metronom.exe"), folder);
    HWND w = nullptr;
    ASSERT_TRUE(
        testkit::RunUntil([&] { return (w = program.FindWindow("LumetraForm", "Metronom")); }, 15000));
    ASSERT_TRUE(testkit::AwaitIdle(w));
    auto no_box = [&] { return testkit::FindMessageBox(program.id()) == nullptr; };
    testkit::Click(w, 69 + 12, 241 + 12);  // Rytm1
    if (c.said) {
      const std::string expected = MessageBoxLines(std::string(content::kSoundUnplayable) + sound) + "\n";
      EXPECT_TRUE(testkit::Eventually([&] { return program.Messages() == expected; }, c.what,
                                      [&] { return program.Messages(); }));
      PostMessageA(testkit::FindMessageBox(program.id()), WM_COMMAND, IDOK, 0);
      ASSERT_TRUE(testkit::Eventually(no_box, std::string(c.what) + ": the box goes"));
    }
    testkit::Click(w, 184 + 12, 240 + 12);  // Rytm2
    EXPECT_TRUE(
        testkit::Steadily(w, no_box, std::string(c.what) + (c.said ? ": said once" : ": nothing said")));
    PostMessageA(w, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(10000), 0) << c.what;
  }
  DeleteFileA(sound.c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
