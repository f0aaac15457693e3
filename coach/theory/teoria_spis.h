// The theory contents: the three chapter groups, each an icon with a label;
// the pointer over a group lights its label and writes the group's number
// and chapter titles on the right; a click opens the page reader on the
// group's first chapter.
#pragma once

#include <memory>

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"
#include "shared/screen_font.h"

// Where the group's number and titles are written, and in which font.
inline constexpr RECT kGroupNumberRect{712, 165, 730, 185};
// Title k (0..5) of the group shown; every one reaches down to the bottom.
inline constexpr RECT GroupTitleRect(int k) {
  return {620, 230 + 43 * k, 790, 600};
}
inline constexpr ScreenFontSpec kGroupFont{13, 400, kArial};

class TTeoria_spis_screen : public TCoachScreen {
 public:
  explicit TTeoria_spis_screen(TComponent* AOwner);

  std::unique_ptr<TBitmap> GroupHover[3];
  GdiObject<HFONT> GroupFont;
  RECT GroupNumberRect{};
  RECT GroupTitleRects[6]{};

  void CreateScreen() override;
  void FormActivate(TObject* Sender) override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  // A click on group g's icon or label, and the pointer over it (g = 0..2).
  void GroupClick(int g);
  void GroupMouseMove(int g);
  // Writes group g's number and its six chapter titles.
  void DrawChapterGroup(int g);

 private:
  // A group's icon and its label share one flag.
  HoverHighlight hover_{3};
};
