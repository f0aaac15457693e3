// lumetra-sound: writes the metronome's beat sound as a WAV file.
//
//   lumetra-sound <output.wav>
#include <fstream>
#include <iostream>

#include "tools/sound/keyclick.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lumetra-sound <output.wav>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << sound::WavFile(sound::KeyClick());
  if (!out.flush()) {
    std::cerr << "lumetra-sound: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
