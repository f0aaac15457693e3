// The pacer's window at work: play, pause and stop, one line per tick, the
// replay, the drawing of the line in its scheme and of the speed, progress
// and clock, the speed steps, the track bar and the keys.
#include <cstdio>
#include <cstring>
#include <utility>

#include "pacer/pacer_window.h"
#include "pacer_texts.h"
#include "framework/sysutils.h"

using namespace pacer_layout;

// ---------------------------------------------------------------- pacing

void TLumetra::StartClick(TObject*) {
  SpaceToggle = true;
  Panel1->Visible = false;
  if (PlayState == pacer::PlayState::Stopped) {
    Lines.WindowPos = 0;
    Scheme.Reset();
  }
  BlinkPhase = 0;
  Timer_pauseTimer(this);
  Timer_pause->Enabled = false;
  PlayState = pacer::PlayState::Playing;
}

void TLumetra::PauzaClick(TObject*) {
  PlayState = pacer::PlayState::Paused;
  Timer_pause->Enabled = true;
}

void TLumetra::Timer_pauseTimer(TObject*) {
  DrawLabel(PauseRect, nullptr);
  if (BlinkPhase == 1) DrawLabel(PauseRect, content::PauseLabel);
  BlinkPhase = (BlinkPhase + 1) % 2;
}

void TLumetra::StopClick(TObject*) {
  PlayState = pacer::PlayState::Stopped;
  Meter.MeasureWarmup = true;
  BlinkPhase = 0;
  Timer_pauseTimer(this);
  Timer_pause->Enabled = false;
  Meter.Wpm = 100;
  DrawSpeed();
  Meter.Wpm = 0;
  DrawSpeed();
  // Through the middle and back to the start: the track bar's change seeks
  // the file to its beginning.
  TrackBar1->Position = 50;
  DrawProgress();
  TrackBar1->Position = 0;
  DrawProgress();
  Lines.ClearLine();
  ClearReadingArea();
  TrackBar1->Position = 0;
}

void TLumetra::Timer1Timer(TObject*) {
  if (PlayState != pacer::PlayState::Playing) return;
  if (History.Mode == pacer::ReplayMode::Normal)
    BuildNextLine();
  else
    ReplayHistoryLine();
}

void TLumetra::ClearReadingArea() {
  const RECT& r = ReadingArea;
  BitBlt(Canvas()->Handle(), r.left, r.top, r.right - r.left, r.bottom - r.top,
         BlackBitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TLumetra::DrawLabel(const RECT& rect, const char* text) {
  HDC dc = Canvas()->Handle();
  if (!text) {
    // Erased by its own rectangle in black: a line of blanks would be
    // wrapped away and leave the label standing.
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return;
  }
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, OPAQUE);
  ScopedSelect font(dc, LabelFont.get());
  RECT r = rect;
  DrawTextA(dc, text, -1, &r, DT_CENTER | DT_WORDBREAK);
}

void TLumetra::BuildNextLine() {
  ClearReadingArea();
  const bool ended = Lines.BuildNextLine([this] { ReadNextChunk(); });
  if (ended) {
    PlayState = pacer::PlayState::Stopped;
    TrackBar1->Position = 100;
  }
  Meter.LineBuilt(Lines.WordCount, Timer1->Interval);
  History.Store(Lines.LineBuffer);
  DrawCurrentLine();
  History.Advance();
}

void TLumetra::ReadNextChunk() {
  Lines.Refill(TextFile);
  TrackBarGuard = true;
  TrackBar1->Position = TextFile.Percent();
  TrackBarGuard = false;
}

void TLumetra::ReplayHistoryLine() {
  ClearReadingArea();
  bool more = false;
  const char* line = History.NextReplayLine(more);
  std::memcpy(Lines.LineBuffer, line, sizeof Lines.LineBuffer);
  DrawLabel(ReplayRect, more ? content::ReplayLabel : nullptr);
  DrawCurrentLine();
}

// -------------------------------------------------------------- displays

int TLumetra::SchemeLineWidth() const {
  switch (SchemeChoice) {
    case 1:
      return Scheme1Rect.right - Scheme1Rect.left;
    case 2:
      return LineRight - Scheme2Left;
    default:
      return pacer::SchemePositions::Scheme3Right - pacer::SchemePositions::Scheme3Left;
  }
}

bool TLumetra::WordFits(const char* word, int length) {
  // Most words are too short to need measuring.
  if ((length + 1) * WidestCharacter[FontChoice - 1] <= SchemeLineWidth()) return true;
  HDC dc = Canvas()->Handle();
  ScopedSelect font(dc, TextFont);
  SIZE size{};
  GetTextExtentPoint32A(dc, word, length, &size);
  SIZE blank{};
  GetTextExtentPoint32A(dc, " ", 1, &blank);
  return size.cx + blank.cx <= SchemeLineWidth();
}

void TLumetra::DrawCurrentLine() {
  {
    HDC dc = Canvas()->Handle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    ScopedSelect font(dc, TextFont);
    // Every scheme's rectangle lies in the reading area, and a line is
    // clipped to its rectangle: what a line covers, the next clearing wipes.
    // The user's text is drawn as it is: an ampersand stays an ampersand.
    const UINT plain = DT_NOPREFIX;
    const char* line = Lines.LineBuffer;
    if (SchemeChoice == 1) {
      RECT r = Scheme1Rect;
      DrawTextA(dc, line, -1, &r, DT_CENTER | DT_WORDBREAK | plain);
    } else if (SchemeChoice == 2) {
      const int top = Scheme.NextScheme2Top();
      RECT r{Scheme2Left, top, LineRight, top + 250};
      DrawTextA(dc, line, -1, &r, DT_WORDBREAK | plain);
    } else {
      SIZE size{};
      GetTextExtentPoint32A(dc, line, static_cast<int>(std::strlen(line)), &size);
      const auto box = Scheme.PlaceScheme3(size.cx, History.HistoryWrite);
      RECT r{box.left, box.top, box.right, box.bottom};
      DrawTextA(dc, line, -1, &r, DT_WORDBREAK | plain);
    }
  }
  DrawSpeed();
  DrawProgress();
}

namespace {

// White on black, covering what stood there before.
void DrawDisplay(HDC dc, HFONT font, const RECT& rect, const char* text, UINT format) {
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(0, 0, 0));
  ScopedSelect select(dc, font);
  RECT r = rect;
  DrawTextA(dc, text, -1, &r, format);
}

}  // namespace

void TLumetra::DrawSpeed() {
  char text[64];
  std::snprintf(text, sizeof text, "   %.0f   ", Meter.Wpm);
  DrawDisplay(Canvas()->Handle(), LabelFont.get(), SpeedRect, text, DT_CENTER | DT_WORDBREAK);
}

void TLumetra::DrawProgress() {
  char text[32];
  std::snprintf(text, sizeof text, "    %d %%    ", static_cast<int>(TrackBar1->Position));
  DrawDisplay(Canvas()->Handle(), ProgressFont.get(), ProgressRect, text, DT_CENTER | DT_WORDBREAK);
}

void TLumetra::DrawClock() {
  DrawDisplay(Canvas()->Handle(), ClockFont.get(), pacer_layout::ClockRect, CurrentTimeText().c_str(),
              DT_CENTER);
}

void TLumetra::Timer2Timer(TObject*) {
  if (std::exchange(FirstClockTick, false)) DrawCurrentLine();
  DrawClock();
}

// ------------------------------------------- speed steps, track bar, keys

void TLumetra::Step(pacer::SpeedStep step) {
  unsigned interval = Timer1->Interval;
  if (!pacer::ApplySpeedStep(step, PlayState, Meter.Wpm, interval, StepFactor)) return;
  DrawSpeed();
  Timer1->Interval = interval;
}

void TLumetra::TrackBar1Change(TObject*) {
  DrawProgress();
  if (TrackBarGuard) return;
  SeekOffset = pacer::OffsetOfPercent(TrackBar1->Position, TextFile.Size());
  if (SeekOffset + pacer::kWindowSize >= TextFile.Size()) return;
  if (!TextFile.IsOpen()) return;
  Lines.ClearWindow();
  Lines.ClearLine();
  if (TextFile.SeekTo(SeekOffset)) Lines.Refill(TextFile);
}

void TLumetra::TrackBar1KeyDown(TObject*, WORD&, TShiftState) {
  // The track bar gives the keyboard back to the window: whatever the key,
  // it counts as the Left arrow.
  TrackBar1->Enabled = false;
  WORD left = VK_LEFT;
  FormKeyDown(this, left, 0);
}

void TLumetra::Image4MouseMove(TObject*, TShiftState, int, int) {
  TrackBar1->Enabled = true;
}

void TLumetra::FormKeyDown(TObject*, WORD& Key, TShiftState) {
  if (Key == VK_SPACE) {
    if (SpaceToggle) {
      PauzaClick(this);
      SpaceToggle = false;
    } else {
      StartClick(this);
      SpaceToggle = true;
    }
  } else if (Key == VK_LEFT && KeyReleased) {
    if (History.RequestReplay()) {
      if (SchemeChoice == 2) Scheme.RewindScheme2();
      if (SchemeChoice == 3) Scheme.RewindScheme3(History.ReplaySlot());
    }
  }
  KeyReleased = false;
}

void TLumetra::FormKeyPress(TObject*, char&) {
  KeyReleased = false;
}

void TLumetra::FormKeyUp(TObject*, WORD&, TShiftState) {
  KeyReleased = true;
}
