/*
 * Builds the number table screens on the exercise frame. CreateContent lays out side × side cell
 * rectangles and the two fonts. StartClick toggles Running, and while Running is 1 each Timer1
 * tick redraws the time since StartTime. Caption chooses the Start or Stop pictures by Running, so
 * the hover always shows the button's current meaning.
 */
#include "coach/exercises/schulte_screen.h"
#include "shared/screen_font.h"

#include <mmsystem.h>

TSchulteScreen::TSchulteScreen(TComponent* AOwner, const char* layout, const ExerciseFrame& frame, int side,
                               int left)
    : TExerciseScreen(AOwner, layout, frame), side_(side), left_(left) {}

void TSchulteScreen::LoadCaptions() {
  StartCaptionBitmap = LoadScreenBitmap("Start");
  StartCaptionHoverBitmap = LoadScreenBitmap("Start_big");
  StopCaptionBitmap = LoadScreenBitmap("Stop");
  StopCaptionHoverBitmap = LoadScreenBitmap("Stop_big");
}

void TSchulteScreen::CreateContent() {
  // Cells go row after row: with side 5 there are 25 of them, and cell 7 sits in row 1, column 2.
  for (int k = 0; k < side_ * side_; ++k) CellRects[k] = schulte_screen::CellRect(k, side_, left_);
  CellFont = CreateScreenFont(schulte_screen::kCellFont);
  StopwatchFont = CreateScreenFont(schulte_screen::kStopwatchFont);
  StopwatchRect = schulte_screen::StopwatchRect;
}

void TSchulteScreen::StartClick(TObject*) {
  Idle = 0;
  // StartTime is reset on Stop as well. After Stop the ticks draw nothing, so the last time shown
  // stays.
  StartTime = timeGetTime();
  if (Running == 0) {
    Running = 1;
    // Running is set before DrawExercise, so the lit Stop caption replaces Start at once.
    DrawExercise(1);
  } else {
    Running = 0;
    // The pointer is on the button at the click, so the lit Start picture goes up. The table stays
    // on screen, but ContentShown is now false.
    DrawCaption(StartCaptionHoverBitmap.get());
  }
}

void TSchulteScreen::GenerateContent() {
  schulte_table::BuildTable(Random(), side_ * side_, CellText, UsedNumbers);
}

void TSchulteScreen::DrawContent(HDC dc) {
  // Each number stands at the top of its cell.
  SelectObject(dc, CellFont.get());
  for (int k = 0; k < side_ * side_; ++k) DrawTextA(dc, CellText[k], -1, &CellRects[k], DT_CENTER);
}

void TSchulteScreen::Timer1Timer(TObject*) {
  if (Running != 1) return;
  // Opaque on the page colour: the band covers the time shown before.
  HDC dc = Canvas()->Handle();
  SetBkColor(dc, kPageColour);
  SetTextColor(dc, schulte_screen::StopwatchColour);
  SelectObject(dc, StopwatchFont.get());
  // The milliseconds from StartTime to now, which FormatSeconds then writes into StopwatchText.
  ElapsedMs = schulte_table::ElapsedMs(StartTime, timeGetTime());
  schulte_table::FormatSeconds(StopwatchText, sizeof StopwatchText, ElapsedMs);
  // The band spans the whole display's width: a narrower time leaves
  // nothing of a wider one beside it.
  RECT band = StopwatchRect;
  // DT_CALCRECT only measures. The band's height comes from the text, and its sides are then
  // widened to the whole display.
  DrawTextA(dc, StopwatchText, -1, &band, DT_CENTER | DT_CALCRECT);
  band.left = StopwatchRect.left;
  band.right = StopwatchRect.right;
  // With ETO_OPAQUE and no text, this just fills the band with the page colour.
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
  RECT r = StopwatchRect;
  DrawTextA(dc, StopwatchText, -1, &r, DT_CENTER);
}

void TSchulteScreen::StopTimers() {
  // Running is cleared first so no later tick draws a time. StartTime is cleared after the base
  // timers stop.
  Running = 0;
  TExerciseScreen::StopTimers();
  StartTime = 0;
}

TBitmap* TSchulteScreen::Caption(bool lit) {
  // While the stopwatch runs, the button means Stop.
  if (Running == 1) return (lit ? StopCaptionHoverBitmap : StopCaptionBitmap).get();
  return (lit ? StartCaptionHoverBitmap : StartCaptionBitmap).get();
}
