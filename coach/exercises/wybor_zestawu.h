// The exercise set chooser, the first screen of the exercise section: two
// sets of eight exercises, each an icon and a label; the pointer over a set
// lights its label and draws its panel (the names of its exercises, a
// description and the set number), a click leads to the set's menu.
#pragma once

#include <memory>

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"
#include "shared/screen_font.h"

namespace set_chooser {

// Where the highlight of set s (0, 1) is copied.
inline constexpr POINT HoverAt[2] = {{136, 192}, {136, 395}};
// The font of the set's panel.
inline constexpr ScreenFontSpec kSetInfoFont{14, 400, kArial};
// The set number.
inline constexpr RECT NumberRect{722, 82, 745, 96};
// Name i (0..7) of the set's exercises, centred.
inline constexpr RECT NameRect(int i) {
  return {541, 352 + 24 * i, 767, 366 + 24 * i};
}
// Line j (0..4) of the set's description.
inline constexpr RECT LineRect(int j) {
  return {467, 142 + 24 * j, 792, 156 + 24 * j};
}

}  // namespace set_chooser

class TWybor_zestawu_screen : public TCoachScreen {
 public:
  explicit TWybor_zestawu_screen(TComponent* AOwner);

  // The lit labels of the two sets ("Zestaw1to8_big", "Zestaw9to16_big").
  std::unique_ptr<TBitmap> HoverSet1;
  std::unique_ptr<TBitmap> HoverSet2;

  void FormActivate(TObject* Sender) override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  // A click on set s's icon or label (0: exercises 1-8, 1: 9-16).
  void SetClick(int set);
  // The pointer over set s's icon or label.
  void SetMouseMove(int set);
  // The panel of set s, over the panel's area as the background picture
  // shows it: no text of the other set stays under it.
  void DrawSetInfo(int set);

 protected:
  void CreateScreen() override;
  // The icon and the label of each set share its flag.
  HoverHighlight hover_{2};

 private:
  GdiObject<HFONT> SetInfoFont;
};
