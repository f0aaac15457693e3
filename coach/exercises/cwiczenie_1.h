// Exercise 1: the digit pyramid of pairs. Each Start draws a new pyramid of
// 19 lines: five digits at the top, then on each line a pair on either side,
// one column further out per line, around a middle digit.
#pragma once

#include "coach/exercises/digit_pyramid.h"
#include "coach/exercises/exercise_screen.h"
#include "shared/screen_font.h"

namespace pair_pyramid {
// The pyramid's lines, each centred in this rectangle, and their font.
inline constexpr RECT ContentRect{350, 90, 700, 510};
inline constexpr ScreenFontSpec kContentFont{22, 700, kComicSansMs};
}  // namespace pair_pyramid

class TCwiczenie_1_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_1_screen(TComponent* AOwner);
  RECT ContentRect{};

 protected:
  void CreateContent() override;
  void GenerateContent() override;
  void DrawContent(HDC dc) override;

 private:
  // The pyramid shown last, kept for redraws until the next Start.
  digit_pyramid::PairGrid PyramidGrid = {};
};
