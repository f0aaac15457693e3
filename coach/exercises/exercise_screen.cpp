/*
 * Implements the frame of exercises 1-8. The constructor turns the ExerciseFrame into the
 * TCoachScreen options and joins the instructions with their ending. CreateScreen sets up the
 * captions, rectangles and fonts, calls CreateContent, and leaves Idle at 1. StartClick clears
 * Idle and calls DrawExercise(1), the only path to GenerateContent. WMActivate repaints and, while
 * ContentShown holds, calls DrawExercise(0), so the content made last comes back without new
 * random values. caption_hover_ keeps the caption picture in step with the pointer.
 */
#include "coach/exercises/exercise_screen.h"

#include "coach_texts.h"
#include "coach/shell/main_menu.h"
#include "coach/exercises/wybor_cwiczenia.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

TForm* ExerciseMenu() {
  return Wybor_cwiczenia_screen;
}

}  // namespace

// number is 1..8 and every content array is read at number - 1. For example, exercise 5 reads
// entry 4.
TExerciseScreen::TExerciseScreen(TComponent* AOwner, const char* layout, const ExerciseFrame& frame)
    : TCoachScreen(AOwner, layout,
                   {.resume_code = resume_code::Exercise(frame.number),
                    .parent = ExerciseMenu,
                    .back_sets_idle = frame.back_sets_idle,
                    .repaint_on_activate = true,
                    .close_stops_timers = frame.close_stops_timers}),
      frame_(frame),
      title_(content::ExerciseTitles[frame.number - 1]),
      aim_(content::ExerciseAims[frame.number - 1]),
      instructions_(std::string(content::ExerciseInstructions[frame.number - 1]) +
                    content::ExerciseInstructionsEnd[frame.number - 1]) {
  Publish("StartClick", &TExerciseScreen::StartClick);
  // The caption picture shares Start's click and hover handlers, so clicking either starts the
  // exercise.
  Publish("Image2Click", &TExerciseScreen::StartClick);
  Publish("StartMouseMove", &TExerciseScreen::StartMouseMove);
  Publish("Image2MouseMove", &TExerciseScreen::StartMouseMove);
}

void TExerciseScreen::CreateScreen() {
  LoadCaptions();
  TitleRect = exercise_frame::TitleRect;
  AimRect = exercise_frame::AimRect;
  InstructionsRect = frame_.instructions_rect;
  DescriptionFont = CreateScreenFont(kDescriptionFont);
  CreateContent();
  // Idle 1 means no content yet, so an activation brings nothing back until Start, or a stopwatch
  // frame's activation, clears it.
  Idle = 1;
}

void TExerciseScreen::LoadCaptions() {
  CaptionBitmap = LoadScreenBitmap("Rysuj");
  CaptionHoverBitmap = LoadScreenBitmap("Rysuj_big");
}

void TExerciseScreen::FormActivate(TObject*) {
  Timer("Timer1", true);
  // On the stopwatch screens, activation clears Idle, so ContentShown holds from the first
  // activation.
  if (frame_.stopwatch) {
    Timer("Timer2", true);
    Idle = 0;
  }
}

void TExerciseScreen::StartClick(TObject*) {
  Idle = 0;
  DrawExercise(1);
}

void TExerciseScreen::DrawExercise(int flag) {
  Refresh();
  DrawClock(Canvas()->Handle());
  DrawDescription();
  // With a click the pointer is on Start: the lit caption.
  if (TBitmap* caption = DrawnCaption(flag)) DrawCaption(caption);
  // New content is made only after the background, clock and panel are drawn, and before
  // DrawContent.
  if (flag == 1) GenerateContent();
  HDC dc = Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // Without a ContentFont, the font that DrawDescription selected stays in use for DrawContent.
  if (ContentFont) SelectObject(dc, ContentFont.get());
  DrawContent(dc);
}

void TExerciseScreen::DrawDescription() {
  HDC dc = Canvas()->Handle();
  SetTextColor(dc, RGB(0, 0, 0));
  if (frame_.opaque_description)
    SetBkColor(dc, kPageColour);  // each line on a band of page colour
  else
    SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, DescriptionFont.get());
  DrawIn(dc, title_, TitleRect);
  DrawIn(dc, aim_, AimRect);
  DrawIn(dc, instructions_.c_str(), InstructionsRect);
}

void TExerciseScreen::WMActivate(TMessage&) {
  Refresh();
  DrawDescription();
  DrawClock(Canvas()->Handle());
  // Flag 0 redraws the last content, so activation never changes what the user was looking at.
  if (ContentShown()) DrawExercise(0);
  HoverAnew(caption_hover_);
}

void TExerciseScreen::DrawCaption(TBitmap* picture) {
  Canvas()->Draw(exercise_frame::CaptionAt.x, exercise_frame::CaptionAt.y, picture);
}

void TExerciseScreen::StartMouseMove(TObject*, TShiftState, int, int) {
  // The lit caption is drawn only when Enter(0) returns true. Frames with hover_draws_clock also
  // redraw the clock then.
  if (!caption_hover_.Enter(0)) return;
  DrawCaption(Caption(true));
  if (frame_.hover_draws_clock) DrawClock(Canvas()->Handle());
}

void TExerciseScreen::Image1MouseMove(TObject*, TShiftState, int, int) {
  // Leaving puts back the normal caption and redraws the clock, and the content stays untouched.
  if (!caption_hover_.Leave()) return;
  DrawCaption(Caption(false));
  DrawClock(Canvas()->Handle());
}
