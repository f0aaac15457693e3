// What the two exercise menus share (exercises 1-8 and 9-16): eight
// exercise icons along a curve, each with a label above it; the pointer over
// an icon or its label lights the label and draws the exercise's title, aim
// and instructions into the panel on the right; a click starts the exercise
// in the way of each menu.
#pragma once

#include <memory>

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"
#include "shared/screen_font.h"

namespace exercise_menu {

// The info panel on the right, and its font.
inline constexpr ScreenFontSpec kInfoFont{14, 700, kArial};
inline constexpr RECT TitleRect{599, 125, 745, 147};
inline constexpr RECT AimRect{599, 170, 745, 219};
inline constexpr RECT InstructionsRect{599, 240, 767, 404};
// Where the lit label of position k (0..7) is copied, on both menus.
inline constexpr POINT HoverAt[8] = {{6, 352},   {82, 389},  {167, 415}, {255, 433},
                                     {342, 446}, {429, 453}, {516, 450}, {598, 447}};

}  // namespace exercise_menu

// What tells the two menus apart.
struct ExerciseMenuRole {
  int first_exercise;              // the exercise at position 0: 1 or 9
  const char* icons[8];            // the icon hot spot of each position
  const char* labels[8];           // and its label's
  bool pause_on_activate = false;  // the menu of exercises 9-16 holds still for 500 ms
};

class TExerciseMenu : public TCoachScreen {
 public:
  TExerciseMenu(TComponent* AOwner, const char* layout, int resume, const ExerciseMenuRole& menu);

  // The lit label of each position ("Cw_1_big" ...).
  std::unique_ptr<TBitmap> ExerciseLabelsHover[8];
  GdiObject<HFONT> InfoFont;
  RECT TitleRect = exercise_menu::TitleRect;
  RECT AimRect = exercise_menu::AimRect;
  RECT InstructionsRect = exercise_menu::InstructionsRect;

  void FormActivate(TObject* Sender) override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  // A click on the icon or the label of position k (0..7).
  virtual void ExerciseClick(int k) = 0;
  // The pointer over the icon or the label of position k.
  void ExerciseMouseMove(int k);
  // The info panel of position k, over the panel's area as the background
  // picture shows it: no text of the position before stays under it.
  void DrawExerciseInfo(int k);

 protected:
  void CreateScreen() override;
  const ExerciseMenuRole menu_;
  // An icon and its label share one flag; the flags keep their values
  // across showings.
  HoverHighlight hover_{8};
};
