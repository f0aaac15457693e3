// The beat sound: "typing.wav" from the current folder, played through a
// wave output that stays open while the program runs, so that a beat
// sounds when it is played, without a device being opened for it.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <string>

// The sound file, in the current folder.
inline constexpr char kSoundFile[] = "typing.wav";

class ClickSound {
 public:
  // Reads the file and opens the output for its format.
  ClickSound();
  ~ClickSound();
  ClickSound(const ClickSound&) = delete;
  ClickSound& operator=(const ClickSound&) = delete;
  // Plays the sound from its start, cutting one that still plays. Without a
  // readable file or an output, the system plays the file by name (its
  // default sound when the file is missing).
  void Play();
  // Whether the file is there but holds no sound that can be played (it is
  // empty, damaged, or in a format the output refuses): the beats then
  // sound like the system's default sound, or like nothing.
  bool FileUnplayable() const { return unplayable_; }

 private:
  bool Load(const std::string& file);
  std::string path_;
  std::string format_, samples_;
  HWAVEOUT out_ = nullptr;
  WAVEHDR header_{};
  bool unplayable_ = false;
};
