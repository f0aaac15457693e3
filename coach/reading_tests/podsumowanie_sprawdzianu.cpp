/*
 * Test summary screen: activation resets the mark position and count and shows background and
 * clock for half a second. DrawSummary then marks each of the quiz's chosen answers against the
 * key of the test the quiz stored in SummaryTest, and prints the reading speed from the main
 * menu's word count and reading time, along with the comprehension percentage. WMActivate repaints
 * everything the same way, and the return button names the test chooser as the next screen.
 */
#include "coach/reading_tests/podsumowanie_sprawdzianu.h"

#include "coach_texts.h"
#include "coach/shell/main_menu.h"
#include "coach/reading_tests/reading_tests_layout.h"
#include "coach/reading_tests/sprawdzian_zrozumienie.h"
#include "coach/reading_tests/test_results.h"
#include "coach/reading_tests/wybor_sprawdzianu.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

const POINT kCaptionAt{660, 424};

TForm* Chooser() {
  return Wybor_sprawdzianu_screen;
}

}  // namespace

COACH_SCREEN_UNIT(Podsumowanie_sprawdzianu_screen);

TPodsumowanie_sprawdzianu_screen::TPodsumowanie_sprawdzianu_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TPodsumowanie_sprawdzianu_screen",
                   {.resume_code = resume_code::kTestSummary,
                    .parent = Chooser,
                    .repaint_on_activate = true,
                    .load_failure_stops_timers = false}) {
  Publish("PowrotClick", &TPodsumowanie_sprawdzianu_screen::PowrotClick);
  // The return button and its caption image share the same click and hover handlers.
  Publish("Image2Click", &TPodsumowanie_sprawdzianu_screen::PowrotClick);
  Publish("PowrotMouseMove", &TPodsumowanie_sprawdzianu_screen::PowrotMouseMove);
  Publish("Image2MouseMove", &TPodsumowanie_sprawdzianu_screen::PowrotMouseMove);
  LoadScreen();
}

void TPodsumowanie_sprawdzianu_screen::CreateScreen() {
  OkBitmap = LoadScreenBitmap("OK");
  BadBitmap = LoadScreenBitmap("BAD");
  ReturnCaptionHover = LoadScreenBitmap("powrot_big");
  ReturnCaption = LoadScreenBitmap("powrot");
  SpeedRect = reading_layout::kSpeedRect;
  PercentRect = reading_layout::kPercentRect;
  SummaryFont = CreateScreenFont(reading_layout::kSummaryFont);
}

void TPodsumowanie_sprawdzianu_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  MarkRowOffset = 0;
  // With MarkLeft 1 and MarkTop 0, the first mark lands at (401, 190).
  MarkLeft = 1;
  MarkTop = 0;
  CorrectCount = 0;
  Refresh();
  DrawClock(Canvas()->Handle());
  // The background and the clock alone for half a second, then the results.
  SleepShowing(500);
  DrawSummary();
}

void TPodsumowanie_sprawdzianu_screen::DrawSummary() {
  const auto* quiz = Sprawdzian_zrozumienie_screen;
  bool right[test_results::kQuestions];
  // Reset here as well, because WMActivate calls DrawSummary again and the offset would otherwise
  // keep growing from the last draw.
  MarkRowOffset = 0;
  CorrectCount = test_results::MarkAnswers(quiz->CorrectAnswers[SummaryTest], quiz->ChosenAnswers, right);
  TCanvas* canvas = Canvas();
  for (int i = 0; i < test_results::kQuestions; ++i) {
    canvas->Draw(MarkLeft + 400, MarkTop + MarkRowOffset + 190, (right[i] ? OkBitmap : BadBitmap).get());
    // Each mark moves down by that question's step; nothing follows the last mark, so only
    // kQuestions - 1 steps are added.
    if (i < test_results::kQuestions - 1) MarkRowOffset += test_results::kMarkRowSteps[i];
  }

  HDC dc = canvas->Handle();
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, SummaryFont.get());
  // Speed and percentage are recomputed on every draw from shared state; SummaryText is reused for
  // both strings.
  ReadingSpeed = test_results::ReadingSpeed(Main_menu_screen->TestWordCount, Main_menu_screen->ReadingTimeMs);
  test_results::FormatSpeed(SummaryText, content::kSpeedFormat, ReadingSpeed);
  RECT r = SpeedRect;
  DrawTextA(dc, SummaryText, -1, &r, 0);
  test_results::FormatPercent(SummaryText, test_results::ComprehensionPercent(CorrectCount));
  r = PercentRect;
  DrawTextA(dc, SummaryText, -1, &r, 0);
}

void TPodsumowanie_sprawdzianu_screen::PowrotClick(TObject*) {
  SleepShowing(100);
  Main_menu_screen->ResumeCode = resume_code::kNone;
  Main_menu_screen->NextScreen = Wybor_sprawdzianu_screen;
  Close();
}

void TPodsumowanie_sprawdzianu_screen::PowrotMouseMove(TObject*, TShiftState, int, int) {
  if (!hover_.Enter(0)) return;
  Canvas()->Draw(kCaptionAt.x, kCaptionAt.y, ReturnCaptionHover.get());
  DrawClock(Canvas()->Handle());
}

void TPodsumowanie_sprawdzianu_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  // Only the caption is put back: the marks and results stay, and the
  // clock comes back with its next tick.
  if (hover_.Leave()) Canvas()->Draw(kCaptionAt.x, kCaptionAt.y, ReturnCaption.get());
}

void TPodsumowanie_sprawdzianu_screen::WMActivate(TMessage&) {
  Refresh();
  DrawSummary();
  // After the refresh, HoverAnew relights the return caption if the pointer still rests on it.
  HoverAnew(hover_);
}
