/*
 * Timed reading screen: StartClick runs the reading over PartShown and PartIndex, taking the start
 * time on the first click and showing each part of the chosen test with a Dalej caption, then Stop
 * on the last part. The click after that stores the elapsed time and names the quiz as the next
 * screen. Timer1 redraws the elapsed seconds while reading. FormActivate restarts the reading
 * unless ResumeFlag marks a resumed one, and WMActivate repaints the header, part and caption. The
 * test texts are copied once from the course texts when the screen is made.
 */
#include "coach/reading_tests/sprawdzian.h"

#include <mmsystem.h>

#include <cstdio>
#include <type_traits>

#include "coach_texts.h"
#include "coach/shell/copy_table.h"
#include "coach/shell/main_menu.h"
#include "coach/reading_tests/reading_tests_layout.h"
#include "coach/reading_tests/sprawdzian_zrozumienie.h"
#include "coach/reading_tests/test_results.h"
#include "coach/reading_tests/wybor_sprawdzianu.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

TForm* Chooser() {
  return Wybor_sprawdzianu_screen;
}

}  // namespace

COACH_SCREEN_UNIT(Sprawdzian_screen);

TSprawdzian_screen::TSprawdzian_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TSprawdzian_screen",
                   {.resume_code = resume_code::kTimedReading,
                    .parent = Chooser,
                    .has_resume_flag = true,
                    .repaint_on_activate = true}) {
  Publish("StartClick", &TSprawdzian_screen::StartClick);
  Publish("Image2Click", &TSprawdzian_screen::StartClick);
  Publish("StartMouseMove", &TSprawdzian_screen::StartMouseMove);
  Publish("Image2MouseMove", &TSprawdzian_screen::StartMouseMove);
  LoadScreen();
}

void TSprawdzian_screen::CreateScreen() {
  StartBitmap = LoadScreenBitmap("Start");
  StartBigBitmap = LoadScreenBitmap("Start_big");
  StopBitmap = LoadScreenBitmap("Stop");
  StopBigBitmap = LoadScreenBitmap("Stop_big");
  DalejBitmap = LoadScreenBitmap("dalej");
  DalejBigBitmap = LoadScreenBitmap("dalej_big");
  HeaderCountRect = reading_layout::kHeaderCountRect;
  HeaderInstructionRect = reading_layout::kHeaderInstructionRect;
  ElapsedRect = reading_layout::kElapsedRect;
  HeaderTitleRect = reading_layout::kHeaderTitleRect;
  HeaderFont = CreateScreenFont(reading_layout::kHeaderFont);
  ElapsedFont = CreateScreenFont(reading_layout::kElapsedFont);
  PassageFont = CreateScreenFont(reading_layout::kPassageFont);
  PassageRect = reading_layout::kPassageRect;
  HintRect = reading_layout::kHintRect;
  ResumeFlag = 0;
  FillTestTexts();
}

void TSprawdzian_screen::FillTestTexts() {
  // The array must have exactly one entry per course test, which is checked at compile time.
  static_assert(std::extent_v<decltype(TestTexts)> == content::kTestCount);
  for (int t = 0; t < content::kTestCount; ++t) {
    TestTexts[t].WordCount = content::TestWordCounts[t];
    TestTexts[t].LastPart = content::TestLastParts[t];
    CopyTable(TestTexts[t].Parts, content::TestPartTexts[t]);
  }
}

void TSprawdzian_screen::FormActivate(TObject*) {
  Refresh();
  DrawClock(Canvas()->Handle());
  Timer("Timer2", true);
  TestIndex = Main_menu_screen->TestNumber;
  // ResumeFlag 0 means a fresh entry: the timer flag, part index and shown flag are reset, so the
  // reading starts at its first part with no time taken.
  if (ResumeFlag == 0) {
    TimerStarted = 0;
    PartIndex = 0;
    PartShown = 0;
  } else {
    Timer("Timer1", true);  // a minimised reading goes on
  }
  // Handed to the main menu here so the summary can compute the reading speed from it.
  Main_menu_screen->TestWordCount = TestTexts[TestIndex].WordCount;
  DrawTestHeader(TestIndex, false);
  if (PartShown == 1) DrawTestPart(TestIndex, PartIndex);
  DrawCaptionAnew();
  // Cleared after use, so a later activation starts fresh unless the flag is set again.
  ResumeFlag = 0;
}

void TSprawdzian_screen::WMActivate(TMessage&) {
  Refresh();
  DrawClock(Canvas()->Handle());
  DrawTestHeader(TestIndex, true);
  if (PartShown == 1) DrawTestPart(TestIndex, PartIndex);
  DrawCaptionAnew();
}

void TSprawdzian_screen::StartClick(TObject*) {
  // Only the first click of a reading takes the start time; later clicks keep it.
  if (TimerStarted == 0) StartTime = static_cast<double>(timeGetTime());
  TimerStarted = 1;
  // With a part already showing, the click advances PartIndex and clears the sheet before the
  // branch below draws the new part.
  if (PartShown == 1) {
    ++PartIndex;
    Refresh();
    DrawClock(Canvas()->Handle());
    DrawTestHeader(TestIndex, false);
  }
  const int last = TestTexts[TestIndex].LastPart;
  // With LastPart 2: click 1 shows part 0 and starts Timer1, click 2 shows part 1, click 3 shows
  // part 2 under Stop, and click 4 raises PartIndex to 3 and ends the reading.
  if (PartShown == 0) {
    Timer("Timer1", true);
    PartShown = 1;
    DrawTestPart(TestIndex, PartIndex);
    Canvas()->Draw(182, 450, DalejBigBitmap.get());
  } else if (PartIndex < last) {
    Canvas()->Draw(182, 450, DalejBigBitmap.get());
    DrawTestPart(TestIndex, PartIndex);
  } else if (PartIndex == last) {
    DrawTestPart(TestIndex, PartIndex);
    Canvas()->Draw(182, 450, StopBigBitmap.get());
  } else {
    // Reset so the next reading on this screen starts again from its first part.
    PartShown = 0;
    PartIndex = 0;
    Main_menu_screen->ReadingTimeMs = test_results::ElapsedMs(StartTime, timeGetTime());
    Main_menu_screen->NextScreen = Sprawdzian_zrozumienie_screen;
    Close();
  }
  DrawElapsedTime();
}

void TSprawdzian_screen::DrawElapsedTime() {
  // Before the first Start click nothing is drawn, so the header's not-started text stays.
  if (TimerStarted == 0) return;
  // The rectangle is cleared first: the header's "0:00 sec" under it is
  // wider than a time below ten seconds, and would show past its end.
  TCanvas* canvas = Canvas();
  canvas->Brush.Style = bsSolid;
  canvas->Brush.Color = static_cast<TColor>(kPageColour);
  canvas->FillRect(ElapsedRect);
  HDC dc = canvas->Handle();
  SetBkColor(dc, kPageColour);
  SetBkMode(dc, OPAQUE);
  SelectObject(dc, ElapsedFont.get());
  // The time is measured against StartTime on every tick and multiplied by 0.001 to give seconds;
  // 12340 ms becomes 12.34.
  ElapsedMs = test_results::ElapsedMs(StartTime, timeGetTime());
  std::snprintf(ElapsedText, sizeof ElapsedText, content::kElapsedFormat, ElapsedMs * 0.001);
  DrawIn(dc, ElapsedText, ElapsedRect, 0);
}

void TSprawdzian_screen::DrawTestHeader(int test, bool opaque) {
  HDC dc = Canvas()->Handle();
  // Opaque text paints the page colour behind each glyph, so a repaint replaces earlier text;
  // transparent text leaves the picture beneath visible.
  if (opaque) {
    SetBkColor(dc, kPageColour);
    SetBkMode(dc, OPAQUE);
  } else {
    SetBkMode(dc, TRANSPARENT);
  }
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, HeaderFont.get());
  DrawIn(dc, content::kElapsedNotStarted, ElapsedRect, DT_WORDBREAK);
  DrawIn(dc, Wybor_sprawdzianu_screen->TestWordCountText[test], HeaderCountRect, DT_WORDBREAK);
  DrawIn(dc, content::kReadingInstructions, HeaderInstructionRect, DT_WORDBREAK);
  // The white background colour shows only when the mode is opaque, behind the title.
  SetBkColor(dc, RGB(255, 255, 255));
  DrawIn(dc, Wybor_sprawdzianu_screen->TestTitles[test], HeaderTitleRect, DT_WORDBREAK);
}

void TSprawdzian_screen::DrawTestPart(int test, int part) {
  HDC dc = Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, PassageFont.get());
  DrawIn(dc, TestTexts[test].Parts[part], PassageRect, DT_WORDBREAK);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, HeaderFont.get());
  // Every part but the last gets the next-part hint, and the last part gets the final hint.
  DrawIn(dc, part < TestTexts[test].LastPart ? content::kNextPartHint : content::kLastPartHint, HintRect,
         DT_WORDBREAK);
}

void TSprawdzian_screen::DrawStartCaption(bool lit) {
  TBitmap* b;
  // Same state as StartClick: Start before any part, Dalej while parts remain, and Stop on the
  // last part, all at (182, 450).
  if (PartShown == 0)
    b = (lit ? StartBigBitmap : StartBitmap).get();
  else if (PartIndex < TestTexts[TestIndex].LastPart)
    b = (lit ? DalejBigBitmap : DalejBitmap).get();
  else
    b = (lit ? StopBigBitmap : StopBitmap).get();
  Canvas()->Draw(182, 450, b);
}

void TSprawdzian_screen::DrawCaptionAnew() {
  DrawStartCaption(false);
  HoverAnew(hover_);
}

void TSprawdzian_screen::StartMouseMove(TObject*, TShiftState, int, int) {
  if (!hover_.Enter(0)) return;
  DrawStartCaption(true);
  DrawClock(Canvas()->Handle());
}

void TSprawdzian_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  if (!hover_.Leave()) return;
  DrawStartCaption(false);
  DrawClock(Canvas()->Handle());
}
