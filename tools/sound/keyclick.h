// The metronome's beat sound: a short key click synthesised at build time,
// and the 16-bit PCM WAV file that carries it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;

// Mono samples of one key click: a soft noise transient, the ring of the
// key's body and a faint second tick as the key bottoms out, faded to
// silence. It begins at once and ends in a few milliseconds of zeros, so
// that clicks played one after another stay apart.
std::vector<int16_t> KeyClick();

// A complete WAV file (RIFF, PCM, 16 bits, mono) of the samples.
std::string WavFile(const std::vector<int16_t>& samples, int sample_rate = kSampleRate);

}  // namespace sound
