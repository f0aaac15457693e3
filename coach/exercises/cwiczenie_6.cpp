/*
 * Exercise 6's screen: Start flashes three words picked at random from Words12, each shown and
 * then blanked for a pause derived from ExposureMs, while collecting them into Answer; the check
 * draws Answer under the word area; Plus and Minus change ExposureMs and redraw the exposure
 * panel. The exposure is set to kStartExposureMs in CreateContent and kept between flashes, and
 * the words are never redrawn after their flash.
 */
#include "coach/exercises/cwiczenie_6.h"

#include "coach_texts.h"
#include "shared/screen_font.h"

COACH_SCREEN_UNIT(Cwiczenie_6_screen);

TCwiczenie_6_screen::TCwiczenie_6_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_6_screen", cwiczenie_6::kFrame) {
  Publish("StartClick", &TCwiczenie_6_screen::StartClick);
  Publish("SprawdzClick", &TCwiczenie_6_screen::SprawdzClick);
  Publish("PlusClick", &TCwiczenie_6_screen::PlusClick);
  Publish("MinusClick", &TCwiczenie_6_screen::MinusClick);
  LoadScreen();
}

void TCwiczenie_6_screen::CreateContent() {
  WordFont = CreateScreenFont(cwiczenie_6::kWordFont);
  AnswerFont = CreateScreenFont(cwiczenie_6::kAnswerFont);
  ExposureMs = flashed_words::kStartExposureMs;
}

void TCwiczenie_6_screen::StartClick(TObject*) {
  FlashWords();
}

void TCwiczenie_6_screen::FlashWords() {
  // Answer is rebuilt on every flash, so a check shows only the last three words.
  Answer.clear();
  // The pointer is on Start: the lit caption.
  DrawCaption(CaptionHoverBitmap.get());
  // Black on white, opaque, in the word font; set anew for every step, as
  // the pauses let the system look at the queue in between.
  auto draw = [this](const char* text, int length, const RECT& r) {
    HDC dc = Canvas()->Handle();
    SelectObject(dc, WordFont.get());
    DrawIn(dc, text, r, DT_CENTER | DT_WORDBREAK, length);
  };
  // Blanks over the answer line first, so the previous check's words vanish before the new flash.
  draw(cwiczenie_6::kBlank, -1, cwiczenie_6::AnswerRect);
  const unsigned pause = flashed_words::PauseMs(ExposureMs);
  for (int i = 0; i < flashed_words::kFlashes; ++i) {
    const char* word = content::Words12[flashed_words::PickWord(Random())];
    flashed_words::AppendToAnswer(Answer, i, word);
    draw(word, flashed_words::kWordLength, cwiczenie_6::WordRect);
    // The pause keeps the word on screen before blanks are drawn opaquely over it.
    SleepShowing(pause);
    draw(cwiczenie_6::kBlank, -1, cwiczenie_6::WordRect);
    SleepShowing(pause);
  }
}

void TCwiczenie_6_screen::SprawdzClick(TObject*) {
  HDC dc = Canvas()->Handle();  // black on white, opaque
  SelectObject(dc, AnswerFont.get());
  DrawIn(dc, Answer.c_str(), cwiczenie_6::AnswerRect, DT_CENTER);
}

void TCwiczenie_6_screen::PlusClick(TObject*) {
  ExposureMs = flashed_words::ExposurePlus(ExposureMs);
  DrawExposurePanel();
}

void TCwiczenie_6_screen::MinusClick(TObject*) {
  ExposureMs = flashed_words::ExposureMinus(ExposureMs);
  DrawExposurePanel();
}

void TCwiczenie_6_screen::DrawExposurePanel() {
  DrawCaption(CaptionBitmap.get());
  HDC dc = Canvas()->Handle();  // black on white, opaque
  SelectObject(dc, DescriptionFont.get());
  const std::string exposure = flashed_words::ExposureText(ExposureMs);
  DrawIn(dc, exposure.c_str(), cwiczenie_6::ExposureRect, DT_CENTER | DT_WORDBREAK);
  TExerciseScreen::DrawDescription();
}
