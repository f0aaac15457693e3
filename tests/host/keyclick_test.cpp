// The metronome's key click and its WAV file: a file that the system's
// sound calls accept, and a click short and clean enough that beats 200 ms
// apart never run into each other.
#include "tools/sound/keyclick.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tools/sound/onsets.h"

namespace {

uint32_t Le(const std::string& s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

TEST(KeyClick, IsAShortCleanClickInA16BitPcmWaveFile) {
  const auto samples = sound::KeyClick();
  const std::string wav = sound::WavFile(samples);
  ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8) << "the RIFF size";
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le(wav, 20, 2), 1u) << "PCM";
  EXPECT_EQ(Le(wav, 22, 2), 1u) << "mono";
  EXPECT_EQ(Le(wav, 24, 4), 44100u);
  EXPECT_EQ(Le(wav, 28, 4), 88200u) << "bytes per second";
  EXPECT_EQ(Le(wav, 32, 2), 2u) << "bytes per frame";
  EXPECT_EQ(Le(wav, 34, 2), 16u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Le(wav, 40, 4), samples.size() * 2);

  const double ms = samples.size() * 1000.0 / sound::kSampleRate;
  EXPECT_GE(ms, 20);
  EXPECT_LE(ms, 60) << "a click, not a tone";
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_LT(peak, 32767) << "never clipped";
  EXPECT_GT(peak, 16000) << "clearly audible";
  EXPECT_NE(samples[1], 0) << "it starts at once";
  for (size_t i = samples.size() - sound::kSampleRate * 5 / 1000; i < samples.size(); ++i)
    ASSERT_EQ(samples[i], 0) << "it ends in silence, sample " << i;

  // Beats 200 ms apart, the closest that a rhythm plays, are told apart.
  std::vector<int16_t> two(samples);
  two.resize(sound::kSampleRate / 5, 0);
  two.insert(two.end(), samples.begin(), samples.end());
  sound::OnsetDetector onsets;
  EXPECT_EQ(onsets.Feed(two.data(), two.size()), 2);
}

}  // namespace
