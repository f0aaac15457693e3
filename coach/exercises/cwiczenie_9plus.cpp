/*
 * Shows exercises 9 to 16 as pictures: the exercise number is read from the main menu, five radio
 * buttons choose a text, and each text maps through page_table to a page picture with its solution
 * at the next index. Pages are JPEG resources loaded into Image2; the title, aim and instructions,
 * the clock and the exercise's title plate are then drawn over them, and outside rhythm exercises
 * the hint caption too. Highlighted and Clean track whether the pointer has lit the hint; moving
 * back over the pictures restores the text's page.
 */
#include "coach/exercises/cwiczenie_9plus.h"

#include <memory>
#include <string>

#include "coach_texts.h"
#include "coach/shell/main_menu.h"
#include "coach/exercises/page_table.h"
#include "framework/stdctrls.h"
#include "coach/exercises/wybor_cwiczenia_2.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

const POINT kPlateAt{345, 0};
// The hint caption beside the "?" icon, or below it where a page's lines
// reach the picture's left edge; the other place is whitened.
const POINT kCaptionRight{182, 450};
const POINT kCaptionBelow{150, 510};
// kWhiteWhenBelow covers the right-hand place and kWhiteWhenRight the lower one, so drawing the
// caption in one place whitens the other.
const RECT kWhiteWhenBelow{182, 450, 212, 470};
const RECT kWhiteWhenRight{150, 510, 215, 530};

// A function, so the parent is read from Wybor_cwiczenia_2_screen when the frame calls it, not
// fixed when the frame is built.
TForm* ExerciseMenu() {
  return Wybor_cwiczenia_2_screen;
}

int Exercise() {
  return Main_menu_screen->ExerciseNumber;
}

}  // namespace

COACH_SCREEN_UNIT(Cwiczenie_9plus_screen);

TCwiczenie_9plus_screen::TCwiczenie_9plus_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TCwiczenie_9plus_screen",
                   {.resume_code = resume_code::kExercise9plus,
                    .parent = ExerciseMenu,
                    .repaint_on_activate = true,
                    .close_stops_timers = false}) {
  for (int k = 1; k <= 5; ++k)
    PublishHandler("RadioButton" + std::to_string(k) + "Click", [this, k](TObject*) { RadioButtonClick(k); });
  Publish("PodpowiedzClick", &TCwiczenie_9plus_screen::PodpowiedzClick);
  Publish("Image3Click", &TCwiczenie_9plus_screen::PodpowiedzClick);
  Publish("PodpowiedzMouseMove", &TCwiczenie_9plus_screen::HintMouseMove);
  Publish("Image3MouseMove", &TCwiczenie_9plus_screen::HintMouseMove);
  Publish("Image2MouseMove", &TCwiczenie_9plus_screen::Image1MouseMove);
  Publish("FormMouseMove", &TCwiczenie_9plus_screen::FormMouseMove);
  LoadScreen();
}

void TCwiczenie_9plus_screen::CreateScreen() {
  // The grey of the box of text labels in the background picture.
  for (int k = 1; k <= 5; ++k)
    if (auto* r = Find<TRadioButton>("RadioButton" + std::to_string(k))) r->Color = RGBColor(236, 233, 216);
  // Hint not lit: with Clean 1, ShowPage draws the plain caption and Image1MouseMove does nothing
  // until the hint is hovered.
  Highlighted = 0;
  Clean = 1;
  HintCaption = LoadScreenBitmap("sprawdz");
  HintCaptionHover = LoadScreenBitmap("sprawdz_big");
  for (int e = 9; e <= 16; ++e)
    TitlePlates[e - 9] = LoadScreenBitmap(("Cw_" + std::to_string(e) + "_but").c_str());
  TitleRect = exercise_9plus::kTitleRect;
  AimRect = exercise_9plus::kAimRect;
  InstructionsRect = exercise_9plus::kInstructionsRect;
  DescriptionFont = CreateScreenFont(kDescriptionFont);
  CurrentText = 1;
}

bool TCwiczenie_9plus_screen::ExerciseValid() const {
  return page_table::ValidExercise(Exercise());
}

void TCwiczenie_9plus_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  // Each activation and each stop of the timers resets to text 1, which WMActivate then selects.
  CurrentText = 1;
}

void TCwiczenie_9plus_screen::StopTimers() {
  Timer("Timer1", false);
  CurrentText = 1;
}

void TCwiczenie_9plus_screen::BackClick(TObject*) {
  Main_menu_screen->ResumeCode = resume_code::kNone;
  Main_menu_screen->NextScreen = Wybor_cwiczenia_2_screen;
  StopTimers();
  Close();
}

void TCwiczenie_9plus_screen::WMActivate(TMessage&) {
  // The blank page is loaded first, so an invalid exercise leaves a blank picture with nothing
  // drawn over it.
  LoadJpegResource(Image2, page_table::BlankPage);
  Refresh();
  if (!ExerciseValid()) return;
  DrawExerciseInfo();
  DrawClock(Canvas()->Handle());
  DrawPlate();
  if (CurrentText < 1 || CurrentText > 5) return;
  // Selecting a button that was not selected runs its click already; the
  // page is then simply shown twice.
  const int k = CurrentText;
  if (auto* r = Find<TRadioButton>("RadioButton" + std::to_string(k))) r->Checked = true;
  RadioButtonClick(k);
}

void TCwiczenie_9plus_screen::RadioButtonClick(int text) {
  if (!ExerciseValid()) return;
  CurrentText = text;
  // The solution page sits at the index after the text's page; PodpowiedzClick shows it.
  PageIndex = page_table::PageIndex(Exercise(), text, false);
  SolutionIndex = PageIndex + 1;
  ShowPage(PageIndex);
}

void TCwiczenie_9plus_screen::ShowPage(int index) {
  // An exercise outside 9-16 would read past the tables: nothing is shown.
  if (!ExerciseValid() || page_table::PageId(index) == 0) return;
  LoadJpegResource(Image2, page_table::PageId(index));
  Refresh();
  DrawExerciseInfo();
  DrawClock(Canvas()->Handle());
  DrawPlate();
  if (page_table::RhythmExercise(Exercise())) return;
  // The caption follows the hover state: lit while the pointer has been over the hint (Clean 0).
  DrawHintCaption((Clean == 1 ? HintCaption : HintCaptionHover).get());
}

void TCwiczenie_9plus_screen::LoadJpegResource(TImage* image, int id) {
  // The stream and the picture are freed on every way out, also when the
  // picture is damaged and the decoder raises.
  TMemoryStream stream;
  if (!stream.TryLoadFromResource(HInstance(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10) /* RT_RCDATA */))
    return;
  auto jpeg = std::make_unique<TJPEGImage>();
  jpeg->LoadFromStream(stream);
  // The image takes the picture's size before the graphic is handed over, while jpeg still holds
  // it.
  image->Width = jpeg->Width();
  image->Height = jpeg->Height();
  image->Picture.SetGraphic(std::move(jpeg));
}

void TCwiczenie_9plus_screen::DrawExerciseInfo() {
  if (!ExerciseValid()) return;
  const int e = Exercise() - 1;  // the tables hold all sixteen exercises
  HDC dc = Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, DescriptionFont.get());
  DrawIn(dc, content::ExerciseTitles[e], TitleRect);
  DrawIn(dc, content::ExerciseAims[e], AimRect);
  DrawIn(dc, content::ExerciseInstructions[e], InstructionsRect);
}

void TCwiczenie_9plus_screen::DrawPlate() {
  // Both callers check ExerciseValid first, which keeps Exercise() - 9 within the eight plates
  // loaded for 9 to 16.
  Canvas()->Draw(kPlateAt.x, kPlateAt.y, TitlePlates[Exercise() - 9].get());
}

void TCwiczenie_9plus_screen::DrawHintCaption(TBitmap* caption) {
  TCanvas* c = Canvas();
  c->Pen.Style = psClear;
  const int e = Exercise();
  auto* text4 = Find<TRadioButton>("RadioButton4");
  auto* text5 = Find<TRadioButton>("RadioButton5");
  // Example: exercise 15 with text 4 selected puts the caption below at (150, 510) and whitens the
  // right-hand place; exercise 15 with text 2 puts it on the right.
  const bool below = (e == 15 || e == 16) && ((text4 && text4->Checked) || (text5 && text5->Checked));
  if (below) {
    c->Rectangle(kWhiteWhenBelow);
    c->Draw(kCaptionBelow.x, kCaptionBelow.y, caption);
  } else {
    c->Draw(kCaptionRight.x, kCaptionRight.y, caption);
    c->Rectangle(kWhiteWhenRight);
  }
}

void TCwiczenie_9plus_screen::PodpowiedzClick(TObject*) {
  ShowPage(SolutionIndex);
}

void TCwiczenie_9plus_screen::HintMouseMove(TObject*, TShiftState, int, int) {
  // Runs once per entry: further moves over the hint redraw nothing.
  if (Highlighted == 1) return;
  Highlighted = 1;
  Clean = 0;
  // Clean is cleared even for rhythm exercises, so the next move over the pictures reloads the
  // page.
  if (ExerciseValid() && !page_table::RhythmExercise(Exercise())) DrawHintCaption(HintCaptionHover.get());
}

void TCwiczenie_9plus_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  // Over the background or the page: the highlight ends, and the text's
  // page comes back in place of a solution.
  if (Clean == 1) return;
  Highlighted = 0;
  Clean = 1;
  if (!ExerciseValid()) return;
  if (!page_table::RhythmExercise(Exercise())) DrawHintCaption(HintCaption.get());
  ShowPage(PageIndex);
  // ShowPage already draws the clock when it shows a page; this draw covers the case where PageId
  // is 0 and nothing is reloaded.
  DrawClock(Canvas()->Handle());
}
