// The metronome started from the medium, its beats counted from what the
// test run's sound output wrote: the run's ALSA configuration sends Wine's
// sound into files of LUMETRA_SOUND_DIR, one click for each beat played.
#include <gtest/gtest.h>

#include "medium.h"
#include "metronom_texts.h"
#include "onsets.h"
#include "testkit/testkit.h"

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
    ASSERT_TRUE(testkit::Settled(window_));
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
  // Waits for the count to reach `n`; the time it took, or -1.
  long WaitForBeats(int n, DWORD timeout_ms) {
    const DWORD start = GetTickCount();
    if (!testkit::RunUntil([&] { return Beats() >= n; }, timeout_ms)) return -1;
    return static_cast<long>(GetTickCount() - start);
  }
  void ClickOn(const char* what) {
    struct Spot {
      const char* name;
      int x, y;
    } spots[] = {
        {"Play", 162, 8}, {"Stop", 211, 8}, {"Rytm1", 69, 241}, {"Rytm2", 184, 240}, {"Rytm3", 297, 241}};
    for (const auto& s : spots)
      if (std::string(s.name) == what) testkit::Click(window_, s.x + 12, s.y + 12);
  }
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
  testkit::RunFor(1000);
  EXPECT_EQ(Beats(), 0) << "silent at start";
}

TEST_F(Metronom, PlayStopAndTheRhythmButtonsBeatAsTheirTimersSay) {
  // Play at start: rhythm 1, no beat at once; 300 ms, then 800 ms.
  ClickOn("Play");
  testkit::RunFor(120);
  EXPECT_EQ(Beats(), 0) << "Play plays no beat of its own";
  ASSERT_GE(WaitForBeats(1, 3000), 0);
  const long second = WaitForBeats(2, 3000);
  EXPECT_GE(second, 600) << "after rhythm 1's first beat its timer waits 800 ms";

  ClickOn("Stop");
  testkit::RunFor(400);
  const int stopped = Beats();
  testkit::RunFor(1500);
  EXPECT_EQ(Beats(), stopped) << "Stop silences";

  // Rytm2: a beat at once, the layout's 1000 ms, then three of 300 ms.
  ClickOn("Rytm2");
  EXPECT_GE(WaitForBeats(stopped + 1, 700), 0) << "a rhythm button beats at once";
  const long next = WaitForBeats(stopped + 2, 3000);
  EXPECT_GE(next, 800) << "then its timer's held 1000 ms";
  const long three = WaitForBeats(stopped + 5, 3000);
  EXPECT_GE(three, 0);
  EXPECT_LE(three, 1500) << "then 300, 300, 300 ms";

  // Switching to rhythm 3 beats at once too.
  const int before = Beats();
  ClickOn("Rytm3");
  EXPECT_GE(WaitForBeats(before + 1, 700), 0) << "another rhythm button beats at once";

  // Stop and Play: no beat of Play's own, then rhythm 3 goes on.
  ClickOn("Stop");
  testkit::RunFor(400);
  const int paused = Beats();
  testkit::RunFor(1300);
  EXPECT_EQ(Beats(), paused);
  ClickOn("Play");
  testkit::RunFor(120);
  EXPECT_EQ(Beats(), paused) << "Play resumes without a beat of its own";
  EXPECT_GE(WaitForBeats(paused + 1, 3000), 0) << "Play resumes the last chosen rhythm";
}

// Started where its sound file is not, the metronome says so at the first
// rhythm, once, and plays the rhythm all the same.
TEST(MetronomWithoutItsSound, SaysOnceThatTheSoundFileIsMissing) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  char folder[MAX_PATH] = {};
  GetFullPathNameA((std::string(tmp) + "metronom-silent").c_str(), MAX_PATH, folder, nullptr);
  CreateDirectoryA(folder, nullptr);
  DeleteFileA((std::string(folder) + "\\typing.wav").c_str());
  testkit::Program program(MediumPath("metronom.exe"), "Default", folder);
  HWND w = nullptr;
  ASSERT_TRUE(testkit::RunUntil([&] { return (w = program.FindWindow("LumetraForm", "Metronom")); }, 15000));
  ASSERT_TRUE(testkit::Settled(w));
  HWND box = nullptr;
  auto click_and_find_box = [&](int x, int y) {
    testkit::Click(w, x + 12, y + 12);
    return testkit::RunUntil([&] { return (box = testkit::FindMessageBox(program.id())) != nullptr; }, 3000);
  };
  ASSERT_TRUE(click_and_find_box(69, 241)) << "Rytm1";
  const std::string expected = std::string(content::kSoundMissing) + folder + "\\typing.wav\n";
  EXPECT_TRUE(testkit::RunUntil([&] { return program.Messages() == expected; })) << program.Messages();
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(testkit::RunUntil([&] { return testkit::FindMessageBox(program.id()) == nullptr; }));
  EXPECT_FALSE(click_and_find_box(184, 240)) << "said once: Rytm2 plays without a word";
  EXPECT_EQ(program.Messages(), expected);
  PostMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(10000), 0);
  RemoveDirectoryA(folder);
}

}  // namespace
