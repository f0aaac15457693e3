// Exercise 8: four columns of words, short at the ends and longest in the
// middle, where arrows point the eyes.
#pragma once

#include <string>

#include "coach/exercises/exercise_screen.h"
#include "shared/screen_font.h"
#include "coach/exercises/word_drills.h"

// Where exercise 8 draws, shared with the tests that keep its texts fitting.
namespace cwiczenie_8 {
inline constexpr int kColumnWidth = 110, kColumnHeight = 200;
// Upper left, upper right (7 words each), lower left, lower right (9 words).
inline constexpr POINT ColumnCorners[4] = {{311, 114}, {590, 114}, {311, 337}, {590, 337}};
inline constexpr int kColumns = 4;
inline constexpr RECT ColumnRect(int c) {
  return {ColumnCorners[c].x, ColumnCorners[c].y, ColumnCorners[c].x + kColumnWidth,
          ColumnCorners[c].y + kColumnHeight};
}
inline constexpr int ColumnLines(int c) {
  return c < 2 ? word_columns::kUpperLines : word_columns::kLowerLines;
}
// The columns' font.
inline constexpr ScreenFontSpec kContentFont{16, 700, kArial};
inline constexpr ExerciseFrame kFrame{.number = 8, .opaque_description = true};
}  // namespace cwiczenie_8

class TCwiczenie_8_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_8_screen(TComponent* AOwner);

  // Each column's words, every word followed by a line feed.
  std::string ColumnTexts[cwiczenie_8::kColumns];
  RECT ColumnRects[cwiczenie_8::kColumns] = {};

 protected:
  void CreateContent() override;
  void GenerateContent() override;
  void DrawContent(HDC dc) override;
};
