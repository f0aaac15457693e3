// The comprehension quiz: six questions on the text just read, one letter
// A, B or C to click per question, and the check button that leads to the
// summary.
#pragma once

#include <memory>

#include <cstdint>

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"

class TSprawdzian_zrozumienie_screen : public TCoachScreen {
 public:
  explicit TSprawdzian_zrozumienie_screen(TComponent* AOwner);

  // ResumeFlag (in TCoachScreen): set by minimising, keeps the answers.
  std::unique_ptr<TBitmap> CheckCaption;
  std::unique_ptr<TBitmap> CheckCaptionHover;
  GdiObject<HFONT> LetterFont;
  RECT QuizTitleRect{};
  RECT QuizAimRect{};
  RECT QuizInstructionsRect{};
  RECT QuizListRect{};
  GdiObject<HFONT> QuestionFont;
  GdiObject<HFONT> QuizInfoFont;
  RECT QuestionRects[6]{};
  RECT MarkRects[6]{};
  char Questions[8][6][400] = {};
  // [test][question - 1]: 1 = A, 2 = B, 3 = C.
  std::int32_t CorrectAnswers[8][6] = {};
  // The answers given: 1 = A, 2 = B, 3 = C, 100 = none.
  std::int32_t ChosenAnswers[6] = {100, 100, 100, 100, 100, 100};

  void CreateScreen() override;
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  void FillQuestions();
  void DrawQuestions(int test);
  void DrawQuizInfo(int test);
  // A click on the letter `answer` (1 = A, 2 = B, 3 = C) of question 1..6.
  void AnswerClick(int question, int answer);
  void StartClick(TObject* Sender);
  void GoToSummary();
  void StartMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

 private:
  // The letters of the questions answered, each in its mark box: on an
  // opaque white box when `opaque`, otherwise over what is there.
  void DrawChosenLetters(bool opaque);
  void DrawLetter(HDC dc, int question, int answer);

  // The check button and its caption share one flag.
  HoverHighlight hover_{1};
  // The test whose questions are shown.
  int CurrentTest = 0;
};
