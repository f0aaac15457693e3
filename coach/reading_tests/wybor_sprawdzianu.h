// The reading-test chooser: eight tests, each an icon and a label; the
// pointer over a test shows its title, number of parts and word count.
#pragma once

#include <memory>

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"

class TWybor_sprawdzianu_screen : public TCoachScreen {
 public:
  explicit TWybor_sprawdzianu_screen(TComponent* AOwner);

  std::unique_ptr<TBitmap> HoverTestBitmaps[8];
  char TestTitles[8][100] = {};
  char TestWordCountText[8][6] = {};
  char TestPartsText[8][35] = {};
  GdiObject<HFONT> TestInfoFont;

  void CreateScreen() override;
  void FormActivate(TObject* Sender) override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  // A click on test k's icon or label, and the pointer over it.
  void TestClick(int k);
  void TestMouseMove(int k);
  // Test k's panel, over the panel's area as the background picture shows
  // it: a shorter text never stands beside the tail of the one before.
  void DrawTestInfo(int k);

 private:
  // A test's icon and its label share one flag.
  HoverHighlight hover_{8};
};
