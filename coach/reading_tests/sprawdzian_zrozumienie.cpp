/*
 * Comprehension quiz screen: for the test the main menu names, it draws the panel and six
 * questions, and eighteen answer handlers record one letter A-C per question in its mark box.
 * Activation clears the answers unless ResumeFlag is set and tells the summary which test was
 * taken. The Check button names the summary as the next screen, and the summary marks
 * ChosenAnswers against CorrectAnswers. WMActivate repaints the same content with the chosen
 * letters laid over the boxes.
 */
#include "coach/reading_tests/sprawdzian_zrozumienie.h"

#include "coach_texts.h"
#include "coach/shell/copy_table.h"
#include "coach/shell/main_menu.h"
#include "coach/reading_tests/podsumowanie_sprawdzianu.h"
#include "coach/reading_tests/reading_tests_layout.h"
#include "coach/reading_tests/test_results.h"
#include "coach/reading_tests/wybor_sprawdzianu.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

const POINT kCaptionAt{182, 450};

// Indexed by the answer number 1-3, so entry 0 is never drawn.
const char* const kLetters[4] = {"", "A", "B", "C"};

TForm* Chooser() {
  return Wybor_sprawdzianu_screen;
}

}  // namespace

COACH_SCREEN_UNIT(Sprawdzian_zrozumienie_screen);

TSprawdzian_zrozumienie_screen::TSprawdzian_zrozumienie_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TSprawdzian_zrozumienie_screen",
                   {.resume_code = resume_code::kQuiz,
                    .parent = Chooser,
                    .has_resume_flag = true,
                    .repaint_on_activate = true}) {
  // Handlers are named by letter and then question number: "B4Click", for example, calls
  // AnswerClick(4, 2).
  const char letters[] = "ABC";
  for (int a = 0; a < 3; ++a)
    for (int q = 1; q <= 6; ++q)
      PublishHandler(std::string(1, letters[a]) + std::to_string(q) + "Click",
                     [this, q, a](TObject*) { AnswerClick(q, a + 1); });
  Publish("StartClick", &TSprawdzian_zrozumienie_screen::StartClick);
  Publish("Image2Click", &TSprawdzian_zrozumienie_screen::StartClick);
  Publish("StartMouseMove", &TSprawdzian_zrozumienie_screen::StartMouseMove);
  Publish("Image2MouseMove", &TSprawdzian_zrozumienie_screen::StartMouseMove);
  LoadScreen();
}

void TSprawdzian_zrozumienie_screen::CreateScreen() {
  CheckCaption = LoadScreenBitmap("Sprawdz");
  CheckCaptionHover = LoadScreenBitmap("Sprawdz_big");
  for (int i = 0; i < 6; ++i) MarkRects[i] = reading_layout::kMarkRects[i];
  QuizTitleRect = reading_layout::kQuizTitleRect;
  QuizAimRect = reading_layout::kQuizAimRect;
  QuizInstructionsRect = reading_layout::kQuizInstructionsRect;
  QuizListRect = reading_layout::kQuizListRect;
  for (int i = 0; i < 6; ++i) QuestionRects[i] = reading_layout::kQuestionRects[i];
  QuestionFont = CreateScreenFont(reading_layout::kQuestionFont);
  QuizInfoFont = CreateScreenFont(reading_layout::kQuizInfoFont);
  LetterFont = CreateScreenFont(reading_layout::kLetterFont);
  // The key comes with the questions in the course texts, so the two stay
  // aligned.
  CopyTable(CorrectAnswers, content::CorrectAnswers);
  for (auto& a : ChosenAnswers) a = test_results::kNoAnswer;
}

void TSprawdzian_zrozumienie_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  // Answers are kept only while ResumeFlag is set; otherwise a new quiz starts with no answers.
  if (ResumeFlag == 0)
    for (auto& a : ChosenAnswers) a = test_results::kNoAnswer;
  ResumeFlag = 0;
  Refresh();
  DrawChosenLetters(true);
  CurrentTest = Main_menu_screen->TestNumber;
  // The summary takes its key index from SummaryTest, so this is set on every activation before
  // the quiz can close.
  Podsumowanie_sprawdzianu_screen->SummaryTest = CurrentTest;
  // The whole table is copied on each activation, but only row CurrentTest is drawn.
  FillQuestions();
  DrawQuizInfo(CurrentTest);
  DrawQuestions(CurrentTest);
}

void TSprawdzian_zrozumienie_screen::FillQuestions() {
  CopyTable(Questions, content::Questions);
}

void TSprawdzian_zrozumienie_screen::DrawQuestions(int test) {
  HDC dc = Canvas()->Handle();
  DrawClock(dc);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, QuestionFont.get());
  for (int i = 0; i < 6; ++i) DrawIn(dc, Questions[test][i], QuestionRects[i], DT_WORDBREAK);
}

void TSprawdzian_zrozumienie_screen::DrawQuizInfo(int test) {
  HDC dc = Canvas()->Handle();
  DrawClock(dc);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, QuizInfoFont.get());
  // A title too long for the panel's two lines is cut after a word, keeping its closing quote.
  DrawIn(dc, reading_layout::QuizTitleShown(dc, Wybor_sprawdzianu_screen->TestTitles[test]).c_str(),
         QuizTitleRect, DT_WORDBREAK);
  DrawIn(dc, content::kQuizAim, QuizAimRect, DT_WORDBREAK);
  DrawIn(dc, content::kQuizInstructions, QuizInstructionsRect, DT_WORDBREAK);
  DrawIn(dc, content::kQuizList, QuizListRect, DT_WORDBREAK);
}

void TSprawdzian_zrozumienie_screen::DrawLetter(HDC dc, int question, int answer) {
  SelectObject(dc, LetterFont.get());
  // question counts from 1, hence the - 1; the letter is centred in its mark box.
  DrawIn(dc, kLetters[answer], MarkRects[question - 1], DT_CENTER | DT_WORDBREAK);
}

void TSprawdzian_zrozumienie_screen::DrawChosenLetters(bool opaque) {
  // A fresh canvas draws black on an opaque white box; the repaint on
  // activation lays the letters over the mark boxes instead.
  HDC dc = Canvas()->Handle();
  if (!opaque) SetBkMode(dc, TRANSPARENT);
  for (int q = 1; q <= 6; ++q) {
    const int a = ChosenAnswers[q - 1];
    // Only answers 1-3 are drawn; any other value leaves the box as the refresh drew it.
    if (a >= 1 && a <= 3) DrawLetter(dc, q, a);
  }
}

void TSprawdzian_zrozumienie_screen::AnswerClick(int question, int answer) {
  // The opaque white box of the letter covers the one shown before, so a
  // second click on the same question replaces it.
  DrawLetter(Canvas()->Handle(), question, answer);
  // The stored answer is indexed from 0, while the question counts from 1.
  ChosenAnswers[question - 1] = answer;
}

void TSprawdzian_zrozumienie_screen::StartClick(TObject*) {
  // Unanswered questions are allowed: the summary marks them wrong.
  GoToSummary();
}

void TSprawdzian_zrozumienie_screen::GoToSummary() {
  Main_menu_screen->NextScreen = Podsumowanie_sprawdzianu_screen;
  Close();
}

void TSprawdzian_zrozumienie_screen::StartMouseMove(TObject*, TShiftState, int, int) {
  if (hover_.Enter(0)) Canvas()->Draw(kCaptionAt.x, kCaptionAt.y, CheckCaptionHover.get());
}

void TSprawdzian_zrozumienie_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  // Only the caption is put back: the questions and letters stay.
  if (!hover_.Leave()) return;
  Canvas()->Draw(kCaptionAt.x, kCaptionAt.y, CheckCaption.get());
  DrawClock(Canvas()->Handle());
}

void TSprawdzian_zrozumienie_screen::WMActivate(TMessage&) {
  Refresh();
  DrawQuizInfo(CurrentTest);
  DrawQuestions(CurrentTest);
  DrawChosenLetters(false);
  // After the repaint, HoverAnew relights the Check caption if the pointer still rests on it.
  HoverAnew(hover_);
}
