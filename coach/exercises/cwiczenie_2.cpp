/*
 * Exercise 2's screen: GenerateContent builds a new full pyramid, and DrawContent hands the whole
 * grid, by byte size, to DrawTextA centred in ContentRect, adding nothing to it first.
 */
#include "coach/exercises/cwiczenie_2.h"

#include "shared/screen_font.h"

COACH_SCREEN_UNIT(Cwiczenie_2_screen);

TCwiczenie_2_screen::TCwiczenie_2_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_2_screen", {.number = 2}) {
  LoadScreen();
}

void TCwiczenie_2_screen::CreateContent() {
  ContentRect = full_pyramid::ContentRect;
  ContentFont = CreateScreenFont(full_pyramid::kContentFont);
}

void TCwiczenie_2_screen::GenerateContent() {
  digit_pyramid::BuildFullPyramid(Random(), PyramidGrid);
}

void TCwiczenie_2_screen::DrawContent(HDC dc) {
  RECT r = ContentRect;
  DrawTextA(dc, &PyramidGrid[0][0], sizeof PyramidGrid, &r, DT_CENTER | DT_WORDBREAK);
}
