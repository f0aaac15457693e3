// The metronome's window: three click rhythms, each with its own timer, a
// sound on every beat; Play resumes the last rhythm and Stop silences it.
#pragma once

#include <memory>

#include "metronom/click_sound.h"
#include "framework/forms.h"
#include "metronom/rhythm.h"

class TMetronom : public TForm {
 public:
  explicit TMetronom(TComponent* AOwner);
  ~TMetronom() override;

  void FormCreate(TObject* Sender);
  void Rytm1Click(TObject* Sender) { RhythmClick(1); }
  void Rytm2Click(TObject* Sender) { RhythmClick(2); }
  void Rytm3Click(TObject* Sender) { RhythmClick(3); }
  void PlayClick(TObject* Sender);
  void StopClick(TObject* Sender);
  void Timer2Timer(TObject* Sender) { TimerBeat(1); }
  void Timer3Timer(TObject* Sender) { TimerBeat(2); }
  void Timer4Timer(TObject* Sender) { TimerBeat(3); }

  Control<TTimer> Timer2{this, "Timer2"}, Timer3{this, "Timer3"}, Timer4{this, "Timer4"};

 private:
  // Before the first rhythm plays: a sound file that is missing or cannot
  // be played is said once, in place of beats that would sound like nothing
  // or like the system's.
  void WarnAboutSound();
  void RhythmClick(int n);
  void TimerBeat(int n);
  // Sets the window timer of the running rhythm to wake just before its
  // next beat, and the others off.
  void Arm();
  TTimer* RhythmTimer(int n);

  std::unique_ptr<rhythm::Metronome> rhythms_;
  std::unique_ptr<ClickSound> sound_;
  bool fine_timer_ = false;  // the system timer's 1 ms resolution is asked for
  bool sound_checked_ = false;
};

extern TMetronom* Metronom;
