/*
 * Exercise 1's screen: GenerateContent builds a new pair pyramid, and DrawContent puts its line
 * feeds in before handing the whole grid, by byte size, to DrawTextA centred in ContentRect.
 */
#include "coach/exercises/cwiczenie_1.h"

#include "shared/screen_font.h"

COACH_SCREEN_UNIT(Cwiczenie_1_screen);

TCwiczenie_1_screen::TCwiczenie_1_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_1_screen", {.number = 1}) {
  LoadScreen();
}

void TCwiczenie_1_screen::CreateContent() {
  ContentRect = pair_pyramid::ContentRect;
  ContentFont = CreateScreenFont(pair_pyramid::kContentFont);
}

void TCwiczenie_1_screen::GenerateContent() {
  digit_pyramid::BuildPairPyramid(Random(), PyramidGrid);
}

void TCwiczenie_1_screen::DrawContent(HDC dc) {
  digit_pyramid::PutPairLineFeeds(PyramidGrid);
  RECT r = ContentRect;
  DrawTextA(dc, &PyramidGrid[0][0], sizeof PyramidGrid, &r, DT_CENTER | DT_WORDBREAK);
}
