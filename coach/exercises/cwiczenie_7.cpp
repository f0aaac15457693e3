/*
 * Exercise 7's screen: GenerateContent builds a letter pyramid and keeps its target as a
 * one-character string, DrawContent draws the letter and the whole grid, line feeds included, and
 * the check writes the count taken while the pyramid was built.
 */
#include "coach/exercises/cwiczenie_7.h"
#include "shared/screen_font.h"

COACH_SCREEN_UNIT(Cwiczenie_7_screen);

TCwiczenie_7_screen::TCwiczenie_7_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_7_screen", cwiczenie_7::kFrame) {
  Publish("SprawdzClick", &TCwiczenie_7_screen::SprawdzClick);
  LoadScreen();
}

void TCwiczenie_7_screen::CreateContent() {
  ContentFont = CreateScreenFont(cwiczenie_7::kContentFont);
}

void TCwiczenie_7_screen::GenerateContent() {
  letter_pyramid::Build(Random(), Pyramid);
  TargetLetter = std::string(1, Pyramid.target);
}

void TCwiczenie_7_screen::DrawContent(HDC dc) {
  DrawIn(dc, TargetLetter.c_str(), cwiczenie_7::LetterRect, DT_CENTER | DT_WORDBREAK);
  // The grid's byte size is passed as its length, as the grid holds no terminator.
  DrawIn(dc, &Pyramid.grid[0][0], cwiczenie_7::PyramidRect, DT_CENTER | DT_WORDBREAK, sizeof Pyramid.grid);
}

void TCwiczenie_7_screen::SprawdzClick(TObject*) {
  // The count can pass 99 (119 letters): its whole decimal text.
  const std::string count = std::to_string(Pyramid.count);
  HDC dc = Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, ContentFont.get());
  DrawIn(dc, count.c_str(), cwiczenie_7::CountRect, DT_CENTER | DT_WORDBREAK);
}
