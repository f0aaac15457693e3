#include "metronom/click_sound.h"

#include "framework/sysutils.h"

namespace {

// The data of one RIFF chunk of an open WAVE file, or false.
bool ReadChunk(HMMIO file, MMCKINFO* parent, const char* id, std::string& out) {
  MMCKINFO chunk{};
  chunk.ckid = mmioStringToFOURCCA(id, 0);
  if (mmioDescend(file, &chunk, parent, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
  out.resize(chunk.cksize);
  const LONG got = mmioRead(file, out.data(), static_cast<LONG>(out.size()));
  mmioAscend(file, &chunk, 0);
  return got == static_cast<LONG>(out.size());
}

}  // namespace

// By its full path: a bare name would also be looked for beside the program
// and in the system's folders, and the file meant is the current folder's.
ClickSound::ClickSound() : path_(ExpandFileName(kSoundFile)) {
  if (!Load(path_)) return;
  auto* format = reinterpret_cast<WAVEFORMATEX*>(format_.data());
  const MMRESULT opened = waveOutOpen(&out_, WAVE_MAPPER, format, 0, 0, CALLBACK_NULL);
  if (opened != MMSYSERR_NOERROR) {
    out_ = nullptr;
    // No output at all is the machine's, not the file's.
    unplayable_ = opened == WAVERR_BADFORMAT;
    return;
  }
  header_.lpData = samples_.data();
  header_.dwBufferLength = static_cast<DWORD>(samples_.size());
  if (waveOutPrepareHeader(out_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
    waveOutClose(out_);
    out_ = nullptr;
  }
}

ClickSound::~ClickSound() {
  if (!out_) return;
  waveOutReset(out_);
  waveOutUnprepareHeader(out_, &header_, sizeof header_);
  waveOutClose(out_);
}

bool ClickSound::Load(const std::string& file) {
  std::string name = file;  // the call takes a name it may write to
  HMMIO f = mmioOpenA(name.data(), nullptr, MMIO_READ | MMIO_ALLOCBUF);
  if (!f) {
    unplayable_ = FileExists(file);  // there, but not to be read
    return false;
  }
  MMCKINFO riff{};
  riff.fccType = mmioStringToFOURCCA("WAVE", 0);
  bool ok = mmioDescend(f, &riff, nullptr, MMIO_FINDRIFF) == MMSYSERR_NOERROR &&
            ReadChunk(f, &riff, "fmt ", format_) && ReadChunk(f, &riff, "data", samples_);
  mmioClose(f, 0);
  // A format chunk shorter than PCMWAVEFORMAT is not one the output can take.
  if (format_.size() < sizeof(PCMWAVEFORMAT) || samples_.empty()) ok = false;
  if (ok && format_.size() < sizeof(WAVEFORMATEX)) format_.resize(sizeof(WAVEFORMATEX), '\0');
  unplayable_ = !ok;
  return ok;
}

void ClickSound::Play() {
  if (!out_) {
    sndPlaySoundA(path_.c_str(), SND_ASYNC);
    return;
  }
  if (header_.dwFlags & WHDR_INQUEUE) waveOutReset(out_);
  waveOutWrite(out_, &header_, sizeof header_);
}
