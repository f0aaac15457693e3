// The test summary: a mark per answer, the reading speed and the
// comprehension, computed again from the shared state whenever it is drawn.
#pragma once

#include <memory>

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"

class TPodsumowanie_sprawdzianu_screen : public TCoachScreen {
 public:
  explicit TPodsumowanie_sprawdzianu_screen(TComponent* AOwner);

  std::unique_ptr<TBitmap> OkBitmap;
  std::unique_ptr<TBitmap> BadBitmap;
  std::unique_ptr<TBitmap> ReturnCaptionHover;
  std::unique_ptr<TBitmap> ReturnCaption;
  GdiObject<HFONT> SummaryFont;
  char SummaryText[32] = {};
  double ReadingSpeed = 0;
  RECT SpeedRect{};
  RECT PercentRect{};
  int MarkRowOffset = 0;
  int MarkLeft = 0;
  int MarkTop = 0;
  int CorrectCount = 0;
  // The test taken, told by the quiz.
  int SummaryTest = 0;

  void CreateScreen() override;
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  void DrawSummary();
  void PowrotClick(TObject* Sender);
  void PowrotMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

 private:
  // The return button and its caption share one flag.
  HoverHighlight hover_{1};
};
