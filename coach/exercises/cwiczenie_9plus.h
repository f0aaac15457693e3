// The text exercises 9-16: five ready-made pages per exercise, chosen with
// five radio buttons, and the hint that shows a page's solution until the
// pointer crosses the background or the page.
#pragma once

#include <memory>

#include "coach/exercises/description_font.h"
#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"

class TImage;

// Where the left panel draws the exercise's texts (in kDescriptionFont).
namespace exercise_9plus {
inline constexpr RECT kTitleRect{8, 125, 154, 147};
inline constexpr RECT kAimRect{8, 170, 154, 219};
inline constexpr RECT kInstructionsRect{8, 240, 176, 404};
}  // namespace exercise_9plus

class TCwiczenie_9plus_screen : public TCoachScreen {
 public:
  explicit TCwiczenie_9plus_screen(TComponent* AOwner);

  // Hover flags of the hint button (the "?" icon and its caption).
  int Highlighted = 0;
  int Clean = 1;
  GdiObject<HFONT> DescriptionFont;
  RECT TitleRect{};
  RECT AimRect{};
  RECT InstructionsRect{};
  // The text that the next repaint on activation selects and shows (1..5).
  int CurrentText = 1;
  std::unique_ptr<TBitmap> TitlePlates[8];
  std::unique_ptr<TBitmap> HintCaption;
  std::unique_ptr<TBitmap> HintCaptionHover;
  Control<TImage> Image2{this, "Image2"};

  void CreateScreen() override;
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void BackClick(TObject* Sender) override;
  void StopTimers() override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {}
  // A click on the radio button of text 1..5.
  void RadioButtonClick(int text);
  // Shows the picture of PageTable[index] with the panel, the clock, the
  // number plate and the hint caption.
  void ShowPage(int index);
  // Loads the JPEG resource `id` into `image`; without such a resource the
  // image keeps its picture.
  void LoadJpegResource(TImage* image, int id);
  void DrawExerciseInfo();
  void PodpowiedzClick(TObject* Sender);
  void HintMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

 private:
  // The exercise shown, when it is one of 9-16; otherwise the screen shows
  // nothing of an exercise.
  bool ExerciseValid() const;
  void DrawPlate();
  void DrawHintCaption(TBitmap* caption);

  // The PageTable indexes of the current text's page and of its solution.
  int PageIndex = 0;
  int SolutionIndex = 0;
};
