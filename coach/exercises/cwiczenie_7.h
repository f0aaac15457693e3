// Exercise 7: a pyramid of letters, the letter to count in it at the top
// right, and a check button that shows how often it occurs.
#pragma once

#include <string>

#include "coach/exercises/counting_drills.h"
#include "coach/exercises/exercise_screen.h"
#include "shared/screen_font.h"

// Where exercise 7 draws, shared with the tests that keep its texts fitting.
namespace cwiczenie_7 {
// Nineteen lines of the pyramid font need 418 pixels: the pyramid's
// rectangle reaches down to 510, below the bottom of the sheet it lies on
// and clear of the check button, so that its longest line is whole.
inline constexpr RECT PyramidRect{275, 90, 625, 510};
// The instructions take 15 lines: their rectangle reaches 8 pixels lower
// than exercise 5's, and the panel behind them too.
inline constexpr RECT InstructionsRect{8, 240, 158, 452};
inline constexpr RECT LetterRect{670, 95, 715, 120};
inline constexpr RECT CountRect{695, 475, 745, 505};
// The pyramid's font, the letter's and the count's.
inline constexpr ScreenFontSpec kContentFont{22, 700, kComicSansMs};
inline constexpr ExerciseFrame kFrame{.number = 7,
                                      .close_stops_timers = false,
                                      .hover_draws_clock = true,
                                      .instructions_rect = InstructionsRect};
}  // namespace cwiczenie_7

class TCwiczenie_7_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_7_screen(TComponent* AOwner);

  // The check: how often the target letter occurs in the last pyramid.
  void SprawdzClick(TObject* Sender);

  // The letter to count; empty until the first Start.
  std::string TargetLetter;

 protected:
  void CreateContent() override;
  void GenerateContent() override;
  void DrawContent(HDC dc) override;

 private:
  // The content of the last Start; it stays in memory after Back.
  letter_pyramid::Pyramid Pyramid = {};
};
