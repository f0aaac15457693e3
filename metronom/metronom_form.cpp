#include "metronom/metronom_form.h"

#include <algorithm>
#include <string>
#include <utility>

#include "metronom_texts.h"
#include "framework/sysutils.h"

TMetronom* Metronom = nullptr;

namespace {

// A rhythm's window timer wakes this long before the beat; the beat itself
// waits out the rest, so that it sounds on time whether the system's timer
// is coarse (about 16 ms on Windows) or fine.
constexpr int32_t kWakeEarlyMs = 20;
// The shortest period a window timer keeps.
constexpr int32_t kShortestTimerMs = 10;

}  // namespace

TMetronom::TMetronom(TComponent* AOwner) : TForm(AOwner, "TMetronom") {
  Publish("FormCreate", &TMetronom::FormCreate);
  Publish("Rytm1Click", &TMetronom::Rytm1Click);
  Publish("Rytm2Click", &TMetronom::Rytm2Click);
  Publish("Rytm3Click", &TMetronom::Rytm3Click);
  Publish("PlayClick", &TMetronom::PlayClick);
  Publish("StopClick", &TMetronom::StopClick);
  Publish("Timer2Timer", &TMetronom::Timer2Timer);
  Publish("Timer3Timer", &TMetronom::Timer3Timer);
  Publish("Timer4Timer", &TMetronom::Timer4Timer);
  Load();
}

TMetronom::~TMetronom() {
  if (fine_timer_) timeEndPeriod(1);
}

void TMetronom::FormCreate(TObject*) {
  // The timers' layout intervals are the ones they hold until a rhythm sets another.
  const unsigned held[rhythm::kRhythms] = {Timer2->Interval, Timer3->Interval, Timer4->Interval};
  rhythms_ = std::make_unique<rhythm::Metronome>(held);
  sound_ = std::make_unique<ClickSound>();
}

TTimer* TMetronom::RhythmTimer(int n) {
  return n == 1 ? Timer2.get() : n == 2 ? Timer3.get() : Timer4.get();
}

void TMetronom::Arm() {
  const int running = rhythms_->Running();
  for (int n = 1; n <= rhythm::kRhythms; ++n) {
    TTimer* t = RhythmTimer(n);
    if (n != running) {
      t->Enabled = false;
      continue;
    }
    const int32_t until_beat = static_cast<int32_t>(rhythms_->Due() - timeGetTime());
    t->Interval = static_cast<unsigned>(std::max(until_beat - kWakeEarlyMs, kShortestTimerMs));
    t->Enabled = true;
  }
  // A fine system timer only while a rhythm plays: it costs power.
  if (running && !fine_timer_) fine_timer_ = timeBeginPeriod(1) == TIMERR_NOERROR;
  if (!running && fine_timer_) {
    timeEndPeriod(1);
    fine_timer_ = false;
  }
}

void TMetronom::WarnAboutSound() {
  if (std::exchange(sound_checked_, true)) return;
  if (!FileExists(kSoundFile))
    ShowMessage(std::string(content::kSoundMissing) + ExpandFileName(kSoundFile));
  else if (sound_->FileUnplayable())
    ShowMessage(std::string(content::kSoundUnplayable) + ExpandFileName(kSoundFile));
}

void TMetronom::RhythmClick(int n) {
  WarnAboutSound();
  rhythms_->Choose(n, timeGetTime());
  sound_->Play();
  Arm();
}

void TMetronom::TimerBeat(int n) {
  if (rhythms_->Running() != n) return;
  const int32_t until_beat = static_cast<int32_t>(rhythms_->Due() - timeGetTime());
  if (until_beat > kWakeEarlyMs + kShortestTimerMs) {  // woken too early: sleep on
    Arm();
    return;
  }
  if (until_beat > 0) Sleep(static_cast<DWORD>(until_beat));
  sound_->Play();
  rhythms_->Beat(timeGetTime());
  Arm();
}

void TMetronom::PlayClick(TObject*) {
  WarnAboutSound();
  rhythms_->Resume(timeGetTime());
  Arm();
}

void TMetronom::StopClick(TObject*) {
  rhythms_->Stop();
  Arm();
}
