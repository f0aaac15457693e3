// The contents of chapters 1-3: three hover areas that light the chapters'
// title plates. The course makes this screen at start-up but never shows it.
#pragma once

#include <memory>

#include "coach/shell/coach_screen.h"

class TTeoria_spis_1do3_screen : public TCoachScreen {
 public:
  explicit TTeoria_spis_1do3_screen(TComponent* AOwner);

  std::unique_ptr<TBitmap> ChapterHover[3];

  void CreateScreen() override;
  void FormActivate(TObject* Sender) override;
  // Back only closes this screen: it takes no part in a section.
  void BackClick(TObject* Sender) override { Close(); }
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  // The pointer over the area of chapter k (0..2).
  void ChapterMouseMove(int k);

 private:
  HoverHighlight hover_{3};
};
