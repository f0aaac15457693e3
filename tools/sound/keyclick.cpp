#include "tools/sound/keyclick.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// A fixed noise source, so that every build draws the same click.
class Noise {
 public:
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  uint32_t state_ = 12345;
};

void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<int16_t> KeyClick() {
  constexpr double kPi = 3.14159265358979323846;
  constexpr double kSoundMs = 38, kSilentTailMs = 6;
  const int sound = static_cast<int>(kSampleRate * kSoundMs / 1000);
  const int total = static_cast<int>(kSampleRate * (kSoundMs + kSilentTailMs) / 1000);
  std::vector<double> x(sound, 0.0);
  Noise noise;
  double low = 0;  // one-pole low pass: the noise loses its hiss
  for (int i = 0; i < sound; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    low += 0.35 * (noise.Next() - low);
    // The strike: noise that dies within two milliseconds.
    double v = 0.9 * low * std::exp(-t / 0.0007);
    // The key's body: two damped tones, the lower one a little longer.
    v += 0.55 * std::sin(2 * kPi * 1850 * t) * std::exp(-t / 0.0025);
    v += 0.45 * std::sin(2 * kPi * 420 * t) * std::exp(-t / 0.006);
    // The key bottoming out, 14 ms later and much softer.
    const double t2 = t - 0.014;
    if (t2 >= 0) v += 0.22 * (low * 0.6 + std::sin(2 * kPi * 1300 * t2)) * std::exp(-t2 / 0.0018);
    x[i] = v;
  }
  // A short fade-in against a pop, a smooth fade-out to exact silence.
  const int fade_in = kSampleRate / 4000, fade_out = kSampleRate * 8 / 1000;
  for (int i = 0; i < fade_in; ++i) x[i] *= static_cast<double>(i + 1) / fade_in;
  for (int i = 0; i < fade_out; ++i) x[sound - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / fade_out);
  double peak = 0;
  for (double v : x) peak = std::max(peak, std::abs(v));
  const double gain = 0.7 * 32767 / peak;  // about 3 dB below full scale
  std::vector<int16_t> out(total, 0);
  for (int i = 0; i < sound; ++i) out[i] = static_cast<int16_t>(std::lround(x[i] * gain));
  return out;
}

std::string WavFile(const std::vector<int16_t>& samples, int sample_rate) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  PutLe(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // size of the format chunk
  PutLe(out, 1, 2);   // PCM
  PutLe(out, 1, 2);   // mono
  PutLe(out, static_cast<uint32_t>(sample_rate), 4);
  PutLe(out, static_cast<uint32_t>(sample_rate) * 2, 4);  // bytes per second
  PutLe(out, 2, 2);                                       // bytes per frame
  PutLe(out, 16, 2);                                      // bits per sample
  out += "data";
  PutLe(out, data_bytes, 4);
  for (int16_t s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
  return out;
}

}  // namespace sound
