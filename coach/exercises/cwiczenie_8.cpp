/*
 * Exercise 8's screen: CreateContent fixes the four column rectangles and the font,
 * GenerateContent builds each column's text from the five word tables with kUpperLines words for
 * the upper two columns and kLowerLines for the lower two, and DrawContent draws each text centred
 * and wrapped in its rectangle.
 */
#include "coach/exercises/cwiczenie_8.h"

#include "coach_texts.h"
#include "shared/screen_font.h"

COACH_SCREEN_UNIT(Cwiczenie_8_screen);

TCwiczenie_8_screen::TCwiczenie_8_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_8_screen", cwiczenie_8::kFrame) {
  LoadScreen();
}

void TCwiczenie_8_screen::CreateContent() {
  for (int c = 0; c < cwiczenie_8::kColumns; ++c) ColumnRects[c] = cwiczenie_8::ColumnRect(c);
  ContentFont = CreateScreenFont(cwiczenie_8::kContentFont);
}

void TCwiczenie_8_screen::GenerateContent() {
  const word_columns::Tables tables{content::Words3, content::Words5, content::Words7, content::Words9,
                                    content::Words12};
  for (int c = 0; c < cwiczenie_8::kColumns; ++c)
    ColumnTexts[c] = word_columns::BuildColumn(Random(), tables, cwiczenie_8::ColumnLines(c));
}

void TCwiczenie_8_screen::DrawContent(HDC dc) {
  for (int c = 0; c < cwiczenie_8::kColumns; ++c) {
    RECT r = ColumnRects[c];
    DrawTextA(dc, ColumnTexts[c].c_str(), -1, &r, DT_CENTER | DT_WORDBREAK);
  }
}
