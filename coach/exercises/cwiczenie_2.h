// Exercise 2: the full digit pyramid. Each Start draws a new triangle of 17
// lines, one digit more on each line, the digits one blank apart.
#pragma once

#include "coach/exercises/digit_pyramid.h"
#include "coach/exercises/exercise_screen.h"
#include "shared/screen_font.h"

namespace full_pyramid {
// The pyramid's lines, each centred in this rectangle, and their font.
inline constexpr RECT ContentRect{350, 90, 700, 490};
inline constexpr ScreenFontSpec kContentFont{22, 700, kComicSansMs};
}  // namespace full_pyramid

class TCwiczenie_2_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_2_screen(TComponent* AOwner);
  RECT ContentRect{};

 protected:
  void CreateContent() override;
  void GenerateContent() override;
  void DrawContent(HDC dc) override;
  // A redraw leaves the background's own caption in place.
  TBitmap* DrawnCaption(int flag) override { return flag == 1 ? CaptionHoverBitmap.get() : nullptr; }

 private:
  // The pyramid shown last, kept for redraws until the next Start.
  digit_pyramid::FullGrid PyramidGrid = {};
};
