// The pacer's line building, file reading, speed measurement, speed steps,
// history replay and scheme positions, tested natively.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chunk_reader.h"
#include "line_builder.h"
#include "pace.h"

using namespace pacer;

namespace {

// A file in memory.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t Read(uint8_t* buffer, size_t n) override {
    n = std::min(n, bytes_.size() - std::min<size_t>(pos_, bytes_.size()));
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
  }
  bool Seek(uint64_t offset) override {
    pos_ = static_cast<size_t>(std::min<uint64_t>(offset, bytes_.size()));
    return true;
  }

 private:
  std::string bytes_;
  size_t pos_ = 0;
};

// A file of any size whose byte at offset i is 'a' + i % 7, a blank every
// eighth: big files without memory.
class LargeSource : public ByteSource {
 public:
  explicit LargeSource(uint64_t size) : size_(size) {}
  size_t Read(uint8_t* buffer, size_t n) override {
    size_t i = 0;
    for (; i < n && pos_ < size_; ++i, ++pos_) buffer[i] = pos_ % 8 == 7 ? ' ' : 'a' + pos_ % 7;
    return i;
  }
  bool Seek(uint64_t offset) override {
    pos_ = offset;
    return offset <= size_;
  }

 private:
  uint64_t size_, pos_ = 0;
};

// The pacer's reading of a file: the reader fills the builder's window
// and refills it when a line uses it up.
struct Pacing {
  explicit Pacing(const std::string& text, int threshold = 18) {
    reader.Open(std::make_unique<MemorySource>(text), text.size());
    reader.ReadChunk(builder.TextWindow);
    builder.LineThreshold = threshold;
  }
  // The next line; "<end>" when the end of the text was met.
  std::string Next() {
    const bool ended = builder.BuildNextLine([&] { reader.ReadChunk(builder.TextWindow); });
    return ended ? "<end>" : std::string(builder.LineBuffer);
  }
  ChunkReader reader;
  LineBuilder builder;
};

std::string ReadAll(const std::string& file) {
  ChunkReader reader;
  reader.Open(std::make_unique<MemorySource>(file), file.size());
  std::string out;
  uint8_t window[kWindowSize];
  while (int n = reader.ReadChunk(window)) out.append(reinterpret_cast<char*>(window), n);
  return out;
}

}  // namespace

TEST(LineBuilder, BuildsTheLinesOfTheExamples) {
  struct Case {
    const char* text;
    int threshold;
    std::vector<std::string> lines;
    float words;  // counted over all the lines
  } cases[] = {
      // The last partial line and the word in progress are dropped.
      {"Ala ma kota.  To jest\n\ntest", 12, {"Ala ma kota. ", "<end>"}, 5},
      // One-letter words are shown but not counted.
      {"a w domu ", 8, {"a w domu ", "<end>"}, 1},
      // A comma that would begin a word becomes a blank, a word of its own.
      {"kot , ale dom i las ", 12, {"kot   ale dom ", "<end>"}, 4},
      // A word whose first character was replaced counts that blank.
      {"kot ,a dom i las ", 6, {"kot  a ", "dom i ", "<end>"}, 4},
      // A leading "..." keeps two full stops.
      {"...no i co dalej tu ", 8, {" ..no i ", "co dalej ", "<end>"}, 4},
      // A tab, a run of tabs and a run of blanks give one blank each.
      {"raz\tdwa\t\t\ttrzy     cztery ", 20, {"raz dwa trzy cztery ", "<end>"}, 4},
      // A blank before a line feed gives two; runs of kinds add lone blanks.
      {"raz \ndwa\n \ntrzy cztery ", 16, {"raz  dwa   trzy ", "<end>"}, 4},
      // CR LF line ends read as LF; a lone CR belongs to its word.
      {"raz\r\ndwa\r\n\r\ntrzy\rpięć ", 16, {"raz dwa trzy\rpięć ", "<end>"}, 3},
      // No file content at all: the end at once.
      {"", 18, {"<end>"}, 0},
  };
  for (const auto& c : cases) {
    Pacing p(c.text, c.threshold);
    for (const auto& want : c.lines) EXPECT_EQ(p.Next(), want) << c.text;
    EXPECT_FLOAT_EQ(p.builder.WordCount, c.words) << c.text;
  }
}

TEST(LineBuilder, ALineHasAtLeastTheThresholdAndClosesAfterItsLastWord) {
  const std::string text = "jeden dwa trzy cztery pięć sześć siedem osiem dziewięć dziesięć jedenaście ";
  for (int threshold : {12, 18, 20, 28}) {
    Pacing p(text, threshold);
    for (std::string line = p.Next(); line != "<end>"; line = p.Next()) {
      EXPECT_GE(static_cast<int>(line.size()), threshold) << line;
      const std::string without_last = line.substr(0, line.rfind(' ', line.size() - 2) + 1);
      EXPECT_LT(static_cast<int>(without_last.size()), threshold) << line;
    }
  }
}

TEST(LineBuilder, ALongWordOrABinaryFileIsBrokenIntoLinesThatFit) {
  std::string url(10000, 'x');
  std::string binary;
  for (int i = 0; i < 20000; ++i) binary += static_cast<char>((i * 7919) % 256);
  for (const std::string& text : {url, "Ala " + url + " kot ", binary}) {
    Pacing p(text, 28);
    size_t shown = 0;
    int lines = 0;
    for (std::string line = p.Next(); line != "<end>"; line = p.Next(), ++lines) {
      ASSERT_LE(line.size(), static_cast<size_t>(kLineCapacity));
      ASSERT_LE(p.builder.LineLength, kLineCapacity);
      shown += line.size();
      ASSERT_LT(lines, 100000) << "the text ends";
    }
    // Nothing is lost but runs of separators and the last partial line.
    EXPECT_GT(shown, text.size() * 9 / 10);
  }
  Pacing p(url, 12);
  EXPECT_EQ(p.Next(), std::string(98, 'x') + " ") << "a full line: 98 characters and the blank";
  EXPECT_EQ(p.Next(), std::string(98, 'x') + " ");
}

TEST(LineBuilder, ALongRunOfOneSeparatorIsReadAPieceAtATime) {
  // The zeros of a sparse file read as blanks: the end of each window
  // finishes an (empty) word, so a line never takes more than the
  // threshold's number of windows and the pacer never stalls on it.
  const std::string text = "przed" + std::string(1 << 20, '\0') + "po ";
  Pacing p(text, 28);
  std::string first = p.Next(), line;
  EXPECT_EQ(first.find("przed "), 0u) << "the word before the run is shown";
  uint64_t before = p.reader.Position();
  int lines = 1;
  for (line = p.Next(); line != "<end>"; line = p.Next(), ++lines) {
    ASSERT_LE(p.reader.Position() - before, static_cast<uint64_t>(28 * kWindowSize));
    before = p.reader.Position();
  }
  EXPECT_GE(lines, (1 << 20) / (28 * kWindowSize));
}

TEST(ChunkReader, FoldsCrLfAcrossReadsKeepsLoneCrAndCountsFileBytes) {
  // CR LF pairs that straddle the 200-byte windows and the reader's buffer.
  std::string file, want;
  for (int i = 0; i < 3000; ++i) {
    file += "abc\r\n";
    want += "abc\n";
  }
  file += std::string("x\ry\0z\r", 6);
  want += "x\ry z\r";
  EXPECT_EQ(ReadAll(file), want);

  ChunkReader reader;
  reader.Open(std::make_unique<MemorySource>(file), file.size());
  uint8_t window[kWindowSize];
  reader.ReadChunk(window);
  EXPECT_EQ(reader.Position(), 250u) << "200 text bytes are 250 bytes of the file";
  EXPECT_EQ(reader.Percent(), static_cast<int>(250 * 100 / file.size()));
  while (reader.ReadChunk(window)) {
  }
  EXPECT_EQ(reader.Position(), file.size());
  EXPECT_EQ(reader.Percent(), 100);
}

TEST(ChunkReader, SeeksAndMeasuresFilesBeyondFourGigabytes) {
  const uint64_t size = 5ull << 30;  // 5 GiB
  ChunkReader reader;
  reader.Open(std::make_unique<LargeSource>(size), size);
  const uint64_t offset = OffsetOfPercent(99, size);
  EXPECT_EQ(offset, static_cast<uint64_t>(static_cast<unsigned __int128>(size) * 99 / 100));
  ASSERT_TRUE(reader.SeekTo(offset));
  uint8_t window[kWindowSize];
  EXPECT_EQ(reader.ReadChunk(window), kWindowSize);
  EXPECT_EQ(window[0], offset % 8 == 7 ? ' ' : 'a' + offset % 7) << "the bytes at that offset";
  EXPECT_EQ(reader.Percent(), 99);
  ASSERT_TRUE(reader.SeekTo(size - 10));
  EXPECT_EQ(reader.ReadChunk(window), 10);
  EXPECT_EQ(window[10], 0) << "zero behind the last byte ends the text";
  EXPECT_EQ(reader.Percent(), 100);
}

TEST(ChunkReader, PercentagesStayWithin0To100) {
  struct Case {
    uint64_t offset, size;
    int percent;
  } cases[] = {{0, 0, 100},
               {0, 10000, 0},
               {5000, 10000, 50},
               {9999, 10000, 99},
               {20000, 10000, 100},
               {3ull << 30, 1ull << 32, 75},
               {UINT64_MAX - 1, UINT64_MAX, 99},
               {1, UINT64_MAX, 0}};
  for (const auto& c : cases) EXPECT_EQ(PercentOf(c.offset, c.size), c.percent) << c.offset << "/" << c.size;
  EXPECT_EQ(OffsetOfPercent(50, 10000), 5000u);
  EXPECT_EQ(OffsetOfPercent(100, UINT64_MAX), UINT64_MAX);
  EXPECT_EQ(OffsetOfPercent(37, 0), 0u);
  ChunkReader closed;
  uint8_t window[kWindowSize];
  window[0] = 'x';
  EXPECT_EQ(closed.ReadChunk(window), 0);
  EXPECT_EQ(window[0], 0) << "no file: an empty window";
  EXPECT_FALSE(closed.SeekTo(0));
}

TEST(SpeedMeter, WarmsUpOnEveryLineThenMeasuresEvery25Lines) {
  SpeedMeter meter;
  float words = 0;
  // Four words a line at 750 ms: 320 words a minute.
  for (int line = 1; line <= 24; ++line) {
    words += 4;
    meter.LineBuilt(words, 750);
    ASSERT_FLOAT_EQ(meter.Wpm, 320) << "line " << line;
  }
  EXPECT_FALSE(meter.MeasureWarmup) << "the warm-up ends at the 24th line";
  // Now the speed changes once every 25 lines, from those 25 lines.
  for (int line = 1; line <= 25; ++line) {
    words += line <= 5 ? 8 : 4;  // a faster stretch
    meter.LineBuilt(words, 750);
    if (line < 25) {
      ASSERT_FLOAT_EQ(meter.Wpm, 320) << "unchanged until the 25th line";
    }
  }
  EXPECT_FLOAT_EQ(meter.Wpm, (25 * 4 + 5 * 4) * 60000.0f / (25 * 750));
}

TEST(SpeedSteps, TheWorkedValuesFrom400WordsAt750Ms) {
  struct Case {
    SpeedStep step;
    double factor;
    float wpm;
    unsigned interval;
  } cases[] = {{SpeedStep::Plus, 1.07232, 428.93f, 699},
               {SpeedStep::PlusPlus, 1.37157, 548.63f, 546},
               {SpeedStep::Minus, 0.92269, 369.08f, 812},
               {SpeedStep::MinusMinus, 0.62344, 249.38f, 1203}};
  for (const auto& c : cases) {
    float wpm = 400;
    unsigned interval = 750;
    double factor = 1;
    ASSERT_TRUE(ApplySpeedStep(c.step, PlayState::Playing, wpm, interval, factor));
    EXPECT_NEAR(factor, c.factor, 5e-6);
    EXPECT_NEAR(wpm, c.wpm, 0.005);
    EXPECT_EQ(interval, c.interval);
  }
  float wpm = 400;
  unsigned interval = 750;
  double factor = 1;
  for (int i = 0; i < 8; ++i)
    ASSERT_TRUE(ApplySpeedStep(SpeedStep::Minus, PlayState::Paused, wpm, interval, factor));
  EXPECT_NEAR(wpm, 153, 1) << "eight slow-downs";
  EXPECT_NEAR(interval, 1957, 2);
}

TEST(SpeedSteps, RefusalsAndTheLimitsOfThePace) {
  struct Case {
    SpeedStep step;
    PlayState state;
    unsigned interval;
    bool applied;
  } cases[] = {{SpeedStep::Plus, PlayState::Stopped, 750, false},
               {SpeedStep::Minus, PlayState::Stopped, 750, false},
               {SpeedStep::Plus, PlayState::Paused, 750, true},
               {SpeedStep::Plus, PlayState::Playing, 35, false},
               {SpeedStep::PlusPlus, PlayState::Playing, 36, true},
               {SpeedStep::Minus, PlayState::Playing, 1999, true},
               {SpeedStep::MinusMinus, PlayState::Playing, 2000, false}};
  for (const auto& c : cases) {
    float wpm = 300;
    unsigned interval = c.interval;
    double factor = 1;
    EXPECT_EQ(ApplySpeedStep(c.step, c.state, wpm, interval, factor), c.applied)
        << static_cast<int>(c.step) << " at " << c.interval;
    if (!c.applied) {
      EXPECT_EQ(interval, c.interval) << "a refused step changes nothing";
    }
    EXPECT_GE(interval, kShortestInterval);
  }
  // Right after play the speed is 0: a speed-up divides by its size, and
  // a slow-down then comes back instead of stopping the timer.
  float wpm = 0;
  unsigned interval = 750;
  double factor = 1;
  ASSERT_TRUE(ApplySpeedStep(SpeedStep::Plus, PlayState::Playing, wpm, interval, factor));
  EXPECT_EQ(interval, 25u);
  EXPECT_EQ(wpm, 0);
  ASSERT_TRUE(ApplySpeedStep(SpeedStep::Minus, PlayState::Playing, wpm, interval, factor));
  EXPECT_EQ(interval, 750u);
  interval = 750;
  ASSERT_TRUE(ApplySpeedStep(SpeedStep::PlusPlus, PlayState::Playing, wpm, interval, factor));
  EXPECT_EQ(interval, kShortestInterval) << "750 / 150 is below the timer's floor";
  for (float w : {0.0f, 1.0f, 30.0f, 100.0f, 150.0f, 160.0f, 161.0f, 400.0f, 5000.0f})
    for (SpeedStep s : {SpeedStep::Minus, SpeedStep::MinusMinus}) {
      const double f = StepFactorFor(s, w);
      EXPECT_GT(f, 0) << w;
      EXPECT_LT(f, 1) << w;
    }
}

TEST(LineHistory, TheLeftArrowReplaysTheLastThreeLines) {
  LineHistory h;
  auto show = [&](int n) {
    for (int i = 0; i < n; ++i) {
      h.Store(("line " + std::to_string(h.HistoryWrite + 1)).c_str());
      h.Advance();
    }
  };
  show(3);
  EXPECT_FALSE(h.RequestReplay()) << "3 lines shown";
  show(1);
  ASSERT_TRUE(h.RequestReplay());
  EXPECT_FALSE(h.RequestReplay()) << "again while that replay runs";
  bool label = false;
  const char* want[] = {"line 2", "line 3", "line 4"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(h.NextReplayLine(label), want[i]);
    EXPECT_EQ(label, i < 2) << "the label on the first two";
  }
  EXPECT_EQ(h.Mode, ReplayMode::Normal);
  show(3);  // 7 lines
  ASSERT_TRUE(h.RequestReplay());
  EXPECT_TRUE(h.RequestReplay()) << "a second press makes the replay 6 lines long";
  EXPECT_EQ(h.RewindCount, 6);

  LineHistory full;
  for (int i = 0; i < 99; ++i) full.Advance();
  EXPECT_TRUE(full.HistoryFull);
  int accepted = 0;
  while (full.RequestReplay()) ++accepted;
  EXPECT_EQ(accepted, 33) << "presses while paused stop where the ring ends";
  EXPECT_LE(full.RewindCount, kHistorySlots);
}

TEST(SchemePositions, RowsAndPenPositionsOfSchemes2And3) {
  SchemePositions s;
  const int tops[] = {101, 121, 140, 160, 179, 199, 218, 238, 257,
                      277, 296, 316, 335, 355, 375, 394, 414, 433};
  for (int top : tops) EXPECT_EQ(s.NextScheme2Top(), top);
  EXPECT_EQ(s.NextScheme2Top(), 101) << "the 19th line is on the top row again";
  s.Row = 1;
  s.RewindScheme2();
  EXPECT_EQ(s.Row, 16);

  s.Reset();
  auto b1 = s.PlaceScheme3(300, 0), b2 = s.PlaceScheme3(300, 1), b3 = s.PlaceScheme3(300, 2);
  EXPECT_EQ(b1.left, 180);
  EXPECT_EQ(b2.left, 480);
  EXPECT_EQ(b2.top, 130);
  EXPECT_EQ(b3.left, 180) << "the third would end at 1080: the next row";
  EXPECT_EQ(b3.top, 160);
  auto wide = s.PlaceScheme3(700, 3);
  EXPECT_EQ(wide.left, 180);
  EXPECT_EQ(wide.right, 880) << "as wide as itself";
  EXPECT_EQ(s.PlaceScheme3(10, 4).top, 220) << "after a line wider than 610 a new row again";
  s.RewindScheme3(1);
  EXPECT_EQ(s.Row, 0);
  EXPECT_EQ(s.PenX, 300);
}
