// The pacer's line building, file reading, speed measurement, speed steps,
// history replay and scheme positions, tested natively.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pacer/engine/chunk_reader.h"
#include "pacer/engine/line_builder.h"
#include "pacer/engine/pace.h"

using namespace pacer;

namespace {

// A file in memory; `most` bytes a read at most, so that reads can cut a
// character anywhere.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes, size_t most = SIZE_MAX) : bytes_(std::move(bytes)), most_(most) {}
  size_t Read(uint8_t* buffer, size_t n) override {
    n = std::min({n, most_, bytes_.size() - std::min<size_t>(pos_, bytes_.size())});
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
  size_t most_, pos_ = 0;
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

// A word, a run of `length` equal separators and a word: long runs
// without the memory.
class RunSource : public ByteSource {
 public:
  RunSource(uint64_t length, char blank) : length_(length), blank_(blank) {}
  uint64_t Size() const { return 5 + length_ + 3; }
  size_t Read(uint8_t* buffer, size_t n) override {
    size_t i = 0;
    while (i < n && pos_ < Size()) {
      if (pos_ >= 5 && pos_ < 5 + length_) {
        const size_t run = static_cast<size_t>(std::min<uint64_t>(n - i, 5 + length_ - pos_));
        std::memset(buffer + i, blank_, run);
        i += run, pos_ += run;
      } else {
        buffer[i++] = pos_ < 5 ? "przed"[pos_] : "po "[pos_ - 5 - length_];
        ++pos_;
      }
    }
    return i;
  }
  bool Seek(uint64_t offset) override {
    pos_ = offset;
    return offset <= Size();
  }

 private:
  uint64_t length_, pos_ = 0;
  char blank_;
};

// The pacer's reading of a file: the reader fills the builder's window
// and refills it when a line uses it up.
struct Pacing {
  explicit Pacing(const std::string& text, int threshold = 18)
      : Pacing(std::make_unique<MemorySource>(text), text.size(), threshold) {}
  Pacing(std::unique_ptr<ByteSource> source, uint64_t size, int threshold) {
    reader.Open(std::move(source), size);
    builder.Refill(reader);
    builder.LineThreshold = threshold;
  }
  // The next line; "<end>" when the end of the text was met.
  std::string Next() {
    const bool ended = builder.BuildNextLine([&] { builder.Refill(reader); });
    return ended ? "<end>" : std::string(builder.LineBuffer);
  }
  ChunkReader reader;
  LineBuilder builder;
};

// The whole text as the reader gives it to the line builder, read through
// a source that returns `most` bytes a read, and the encoding it was read
// in.
std::string ReadAll(const std::string& file, size_t most = SIZE_MAX, TextEncoding* encoding = nullptr) {
  ChunkReader reader;
  reader.Open(std::make_unique<MemorySource>(file, most), file.size());
  std::string out;
  uint8_t window[kWindowSize];
  for (;;) {
    const int n = reader.ReadChunk(window);
    out.append(reinterpret_cast<char*>(window), n);
    if (n == 0 && !reader.StoppedInRun()) break;
  }
  if (encoding) *encoding = reader.Encoding();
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
      // The words left when the text ends are its last line.
      {"Ala ma kota.  To jest\n\ntest", 12, {"Ala ma kota. ", "To jest test ", "<end>"}, 6},
      {"zajecia.", 18, {"zajecia. ", "<end>"}, 1},
      {"Koniec tekstu \n\n  ", 18, {"Koniec tekstu ", "<end>"}, 2},
      // One-letter words are shown but not counted.
      {"a w domu ", 8, {"a w domu ", "<end>"}, 1},
      // A comma that would begin a word becomes a blank, a word of its own.
      {"kot , ale dom i las ", 12, {"kot   ale dom ", "i las ", "<end>"}, 4},
      // A word whose first character was replaced counts that blank.
      {"kot ,a dom i las ", 6, {"kot  a ", "dom i ", "las ", "<end>"}, 4},
      // A leading "..." keeps two full stops.
      {"...no i co dalej tu ", 8, {" ..no i ", "co dalej ", "tu ", "<end>"}, 4},
      // Any run of separators, of one kind or of several, gives one blank.
      {"raz\tdwa\t\t\ttrzy     cztery ", 20, {"raz dwa trzy cztery ", "<end>"}, 4},
      {"raz \ndwa\n \ntrzy cztery ", 16, {"raz dwa trzy cztery ", "<end>"}, 4},
      // CR LF and a lone CR end a line like LF.
      {"raz\r\ndwa\r\n\r\ntrzy\rpiec ", 16, {"raz dwa trzy piec ", "<end>"}, 4},
      {"codziennie.\rWiele", 18, {"codziennie. Wiele ", "<end>"}, 2},
      // No file content at all: the end at once.
      {"", 18, {"<end>"}, 0},
      {" \r\n\t", 18, {"<end>"}, 0},
  };
  for (const auto& c : cases) {
    Pacing p(c.text, c.threshold);
    for (const auto& want : c.lines) EXPECT_EQ(p.Next(), want) << c.text;
    EXPECT_FLOAT_EQ(p.builder.WordCount, c.words) << c.text;
  }
}

TEST(LineBuilder, TheLastWordOfALongTextIsShownBeforeTheEnd) {
  // 72 words: the last line is a partial one, after full windows.
  std::string text;
  for (int i = 0; i < 71; ++i) text += "słowo" + std::to_string(i) + (i % 9 == 8 ? ".\r\n" : " ");
  text += "zajęcia.";
  Pacing p(text, 18);
  std::string line, last;
  int lines = 0;
  while ((line = p.Next()) != "<end>") {
    last = line;
    ASSERT_LT(++lines, 1000);
  }
  EXPECT_NE(last.find("zaj\xea"
                      "cia."),
            std::string::npos)
      << "in code page 1250: " << last;
  EXPECT_FLOAT_EQ(p.builder.WordCount, 72);
  EXPECT_EQ(p.Next(), "<end>") << "and it stays ended";
}

TEST(LineBuilder, ALineHasAtLeastTheThresholdAndClosesAfterItsLastWord) {
  const std::string text = "jeden dwa trzy cztery pięć sześć siedem osiem dziewięć dziesięć jedenaście ";
  for (int threshold : {12, 18, 20, 28}) {
    Pacing p(text, threshold);
    // Every line but the last, which holds what the text has left.
    for (std::string line = p.Next(), next; line != "<end>"; line = next) {
      next = p.Next();
      if (next != "<end>") {
        EXPECT_GE(static_cast<int>(line.size()), threshold) << line;
      }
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

TEST(LineBuilder, ALongWordIsBrokenByTheWidthThatFits) {
  // Ten pixels a character, a line of 100 pixels: a piece holds nine
  // characters and its blank.
  for (const std::string lead : {"", "Ala "}) {
    const std::string word = "Konstantynopolitanczykowianeczka";
    Pacing p(lead + word + " kot", 12);
    p.builder.WordFits = [](const char*, int length) { return (length + 1) * 10 <= 100; };
    std::string joined;
    for (std::string line = p.Next(); line != "<end>"; line = p.Next()) {
      EXPECT_LE(line.size(), lead.size() + 10) << line;
      joined += line;
    }
    EXPECT_EQ(joined, lead + "Konstanty nopolitan czykowian eczka kot ") << "nothing lost, nothing doubled";
  }
}

TEST(LineBuilder, ARunOfSeparatorsOfAnyLengthIsOneBlank) {
  // 50 MB of blanks, and of the zeros of a sparse file: the word after the
  // run follows within a few lines, and no line reads more than one long
  // stretch of the run: its bytes, or its time (none at all here: then a
  // stretch is one buffer of the file).
  const uint64_t run = 50u << 20;
  struct Case {
    char blank;
    std::chrono::milliseconds time;
    size_t most_lines;
  } cases[] = {{' ', std::chrono::hours(1), run / kRunBudget + 3},
               {'\0', std::chrono::hours(1), run / kRunBudget + 3},
               {' ', std::chrono::milliseconds(0), run / 65536 + 3}};
  for (const auto& c : cases) {
    auto source = std::make_unique<RunSource>(run, c.blank);
    const uint64_t size = source->Size();
    ChunkReader reader;
    reader.SetRunTimeBudget(c.time);  // before its first chunk
    reader.Open(std::move(source), size);
    LineBuilder builder;
    builder.LineThreshold = 28;
    builder.Refill(reader);
    std::vector<std::string> lines;
    uint64_t before = reader.Position();
    for (;;) {
      if (builder.BuildNextLine([&] { builder.Refill(reader); })) break;
      lines.push_back(builder.LineBuffer);
      ASSERT_LE(reader.Position() - before, kRunBudget + 2 * kWindowSize);
      before = reader.Position();
      ASSERT_LE(lines.size(), c.most_lines);
    }
    ASSERT_FALSE(lines.empty());
    std::string joined;
    for (const auto& line : lines) joined += line;
    EXPECT_EQ(joined, "przed po ") << "one blank for the whole run";
    EXPECT_EQ(lines.back(), "po ");
  }
}

TEST(ChunkReader, RecognisesTheEncodingAndGivesCodePage1250) {
  const std::string polish = "Zażółć gęślą jaźń";  // UTF-8 here
  const std::string cp1250 = "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1";
  auto utf16 = [](const std::u16string& text, bool little) {
    std::string out = little ? "\xff\xfe" : "\xfe\xff";
    for (char16_t u : text) {
      const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
      out += little ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
  };
  struct Case {
    const char* what;
    std::string file;
    TextEncoding encoding;
    std::string text;
  } cases[] = {
      {"UTF-8 with its mark", "\xef\xbb\xbf" + polish, TextEncoding::Utf8, cp1250},
      {"UTF-8 without a mark", polish, TextEncoding::Utf8, cp1250},
      {"the mark alone", "\xef\xbb\xbf", TextEncoding::Utf8, ""},
      {"UTF-16 LE", utf16(u"Zażółć gęślą jaźń", true), TextEncoding::Utf16Le, cp1250},
      {"UTF-16 BE", utf16(u"Zażółć gęślą jaźń", false), TextEncoding::Utf16Be, cp1250},
      {"UTF-16 mark alone", "\xff\xfe", TextEncoding::Utf16Le, ""},
      {"UTF-16 of an odd length", utf16(u"ab", true) + "c", TextEncoding::Utf16Le, "ab?"},
      {"UTF-16 line ends and zeros", utf16(std::u16string(u"a\r\n\r\nb\0\0c", 9), true),
       TextEncoding::Utf16Le, "a b c"},
      {"beyond the code page", "Жук € 😀 ok", TextEncoding::Utf8, "??? \x80 ? ok"},
      {"a surrogate pair and lone halves",
       utf16(u"a\U0001F600b\xDC00"
             u"c\xD800",
             true),
       TextEncoding::Utf16Le, "a?b?c?"},
      // Bytes of a UTF-8 file that start no valid sequence (cut, overlong,
      // no UTF-8 at all) are each their code page 1250 character; the five
      // bytes the code page leaves unused are "?".
      {"invalid bytes in UTF-8",
       "\xef\xbb\xbf"
       "łza \xff\xc5 \xe2\x82 \xc0\xaf \x81 koniec",
       TextEncoding::Utf8, "\xb3za \xff\xc5 \xe2\x82 \xc0\xaf ? koniec"},
      // Without a mark, mostly valid UTF-8 is UTF-8: a word pasted from a
      // code page 1250 text keeps its letters, and so does the rest.
      {"UTF-8 with a code page 1250 word", polish + " pi\xea\xe6 " + polish, TextEncoding::Utf8,
       cp1250 + " pi\xea\xe6 " + cp1250},
      {"UTF-8 with two code page 1250 letters that look like a sequence's start", polish + " \xf3\xbfw",
       TextEncoding::Utf8, cp1250 + " \xf3\xbfw"},
      // Opening bytes that are no UTF-8, or as many sequences as bytes that
      // are none.
      {"code page 1250", cp1250, TextEncoding::Cp1250, cp1250},
      {"code page 1250 with a pair that is valid UTF-8", "P\xd3\xa3NOC " + cp1250, TextEncoding::Cp1250,
       "P\xd3\xa3NOC " + cp1250},
      {"UTF-8, then a byte that is none", "łza \xff", TextEncoding::Cp1250, "\xc5\x82za \xff"},
      {"plain ASCII", "Ala ma kota", TextEncoding::Ascii, "Ala ma kota"},
      // The choice waits for the first byte above 127, however far it lies.
      {"UTF-8 after 70 000 bytes of ASCII", std::string(70000, 'a') + " " + polish, TextEncoding::Utf8,
       std::string(70000, 'a') + " " + cp1250},
      {"code page 1250 after 70 000 bytes of ASCII", std::string(70000, 'a') + " " + cp1250,
       TextEncoding::Cp1250, std::string(70000, 'a') + " " + cp1250},
      {"a mark inside the text",
       "a\xef\xbb\xbf"
       "b ł",
       TextEncoding::Utf8, "ab \xb3"},
      // Control characters are separators: with the blanks around them one
      // blank, never a box.
      {"control characters",
       "raz\x01"
       "dwa\x1f\x1b trzy\x7f"
       "cztery\x0b\x0c",
       TextEncoding::Ascii, "raz dwa trzy cztery "},
      {"control characters in UTF-8", "łza\x02\x1e\x7fkot", TextEncoding::Utf8, "\xb3za kot"},
      {"control characters in code page 1250", "\xb3za\x08kot", TextEncoding::Cp1250, "\xb3za kot"},
      {"control characters in UTF-16",
       utf16(u"a\x0001"
             u"b\x001F"
             u"c\x007F",
             true),
       TextEncoding::Utf16Le, "a b c "},
  };
  for (const auto& c : cases)
    for (size_t most : {SIZE_MAX, size_t{1}, size_t{3}}) {
      TextEncoding encoding{};
      EXPECT_EQ(ReadAll(c.file, most, &encoding), c.text) << c.what << ", " << most << " bytes a read";
      EXPECT_EQ(encoding, c.encoding) << c.what << ", " << most << " bytes a read";
    }
}

TEST(ChunkReader, AWindowHoldsWholeCharactersAndCountsFileBytes) {
  // Two-byte letters after an odd number of one-byte ones: 200 letters of
  // the window are more bytes of the file, and none is cut in two.
  std::string file = "x", want = "x";
  for (int i = 0; i < 3000; ++i) {
    file += "ą\r\n";
    want += "\xb9 ";
  }
  EXPECT_EQ(ReadAll(file), want);
  ChunkReader reader;
  reader.Open(std::make_unique<MemorySource>(file, 7), file.size());
  uint8_t window[kWindowSize];
  EXPECT_EQ(reader.ReadChunk(window), kWindowSize);
  EXPECT_EQ(window[199], 0xb9);
  EXPECT_EQ(reader.Position(), 1 + 100 * 4u - 2) << "the file bytes of 200 characters";
  EXPECT_EQ(reader.Percent(), static_cast<int>(reader.Position() * 100 / file.size()));
  while (reader.ReadChunk(window)) {
  }
  EXPECT_EQ(reader.Position(), file.size());
  EXPECT_EQ(reader.Percent(), 100);
}

TEST(ChunkReader, ASeekLandsOnTheNextWholeCharacter) {
  const std::string utf8 = "\xef\xbb\xbfżółw";  // a mark, then 2 bytes a letter
  std::string utf16 = "\xff\xfe";
  for (char16_t u : std::u16string(u"ab\U0001F600cd")) utf16 += std::string{char(u & 0xFF), char(u >> 8)};
  // ASCII first, so that the choice of UTF-8 is made after the seek.
  const std::string late_utf8 = std::string(100, 'a') + "żółw";
  struct Case {
    const std::string& file;
    uint64_t offset;
    std::string text;
  } cases[] = {{late_utf8, 99, "a\xbf\xf3\xb3w"},
               {late_utf8, 101, "\xf3\xb3w"},
               {utf8, 0, "\xbf\xf3\xb3w"},
               {utf8, 1, "\xbf\xf3\xb3w"},
               {utf8, 4, "\xf3\xb3w"},
               {utf8, 5, "\xf3\xb3w"},
               {utf16, 0, "ab?cd"},
               {utf16, 3, "ab?cd"},
               {utf16, 5, "b?cd"},
               {utf16, 6, "?cd"},
               {utf16, 8, "cd"},
               {utf16, 9, "cd"}};
  for (const auto& c : cases) {
    ChunkReader reader;
    reader.Open(std::make_unique<MemorySource>(c.file), c.file.size());
    ASSERT_TRUE(reader.SeekTo(c.offset));
    uint8_t window[kWindowSize];
    const int n = reader.ReadChunk(window);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(window), n), c.text) << "offset " << c.offset;
  }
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
  for (float w : {0.0f, 1.0f, 30.0f, 100.0f, 150.0f, 160.0f, 161.0f, 400.0f, 5000.0f})
    for (SpeedStep s : {SpeedStep::Minus, SpeedStep::MinusMinus}) {
      const double f = StepFactorFor(s, w);
      EXPECT_GT(f, 0) << w;
      EXPECT_LT(f, 1) << w;
    }
  // The slow-down's two rules meet at 160 words a minute, which is still
  // the lower speeds' rule; 161 is the higher's.
  struct Exact {
    float wpm;
    double factor;
  } exact[] = {{160, 0.847368}, {161, 0.808642}};
  for (const auto& e : exact) EXPECT_NEAR(StepFactorFor(SpeedStep::Minus, e.wpm), e.factor, 5e-6) << e.wpm;
}

TEST(SpeedSteps, BeforeAnySpeedIsMeasuredAStepIsTheStepAtTheStartingPace) {
  // Right after play, or after a stop, the speed shown is 0: each step
  // changes the pace by the factor of that step at 400 words a minute, and
  // the opposite step comes back to the pace before it.
  using S = SpeedStep;
  struct Case {
    std::vector<S> steps;
    unsigned interval;  // from 750 ms
  } cases[] = {
      {{S::Plus}, 699},
      {{S::PlusPlus}, 547},
      {{S::Minus}, 804},
      {{S::MinusMinus}, 1029},
      {{S::Minus, S::Plus}, 750},
      {{S::MinusMinus, S::PlusPlus}, 750},
      {{S::Plus, S::Minus}, 750},
      {{S::Minus, S::Minus, S::Plus, S::Plus}, 750},
      {{S::MinusMinus, S::MinusMinus}, 1411},
  };
  for (const auto& c : cases) {
    float wpm = 0;
    unsigned interval = 750;
    double factor = 1;
    for (S s : c.steps) ASSERT_TRUE(ApplySpeedStep(s, PlayState::Playing, wpm, interval, factor));
    EXPECT_EQ(interval, c.interval) << c.steps.size() << " steps, the first " << static_cast<int>(c.steps[0]);
    EXPECT_EQ(wpm, 0) << "the display stays 0 until a speed is measured";
  }
  // Once a speed is measured, the steps follow it again.
  float wpm = 400;
  unsigned interval = 804;
  double factor = 1;
  ASSERT_TRUE(ApplySpeedStep(S::Plus, PlayState::Playing, wpm, interval, factor));
  EXPECT_EQ(interval, 749u) << "trunc(804 / 1.07232)";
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
  EXPECT_EQ(b1.left, 190);
  EXPECT_EQ(b2.left, 490) << "490 + 300 ends at 790: it fits";
  EXPECT_EQ(b2.top, 130);
  EXPECT_EQ(b3.left, 190) << "the third would end at 1090: the next row";
  EXPECT_EQ(b3.top, 160);
  auto wide = s.PlaceScheme3(700, 3);
  EXPECT_EQ(wide.left, 190);
  EXPECT_EQ(wide.right, 790) << "the whole row, where it wraps";
  EXPECT_EQ(s.PlaceScheme3(10, 4).top, 220) << "after a line wider than 610 a new row again";
  s.RewindScheme3(1);
  EXPECT_EQ(s.Row, 0);
  EXPECT_EQ(s.PenX, 300);
}
