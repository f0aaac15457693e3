/*
 * Gives both exercise menus their behaviour. The constructor publishes one click and one hover
 * handler per position, and CreateScreen loads the lit labels and the info font. hover_ decides
 * whether a move draws anything. Entering a position lights its label and writes its info. Moving
 * onto the background repaints the picture and the clock.
 */
#include "coach/exercises/exercise_menu.h"

#include "coach_texts.h"
#include "coach/shell/main_menu.h"
#include "coach/exercises/wybor_zestawu.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

TForm* SetChooser() {
  return Wybor_zestawu_screen;
}

}  // namespace

// Back leads to the set chooser, and closing does not stop the timers.
TExerciseMenu::TExerciseMenu(TComponent* AOwner, const char* layout, int resume, const ExerciseMenuRole& menu)
    : TCoachScreen(AOwner, layout,
                   {.resume_code = resume, .parent = SetChooser, .close_stops_timers = false}),
      menu_(menu) {
  // Each lambda captures k by value, so every position reports its own index.
  for (int k = 0; k < 8; ++k)
    PublishChoice(
        menu.icons[k], menu.labels[k], [this, k] { ExerciseClick(k); }, [this, k] { ExerciseMouseMove(k); });
}

void TExerciseMenu::CreateScreen() {
  for (int k = 0; k < 8; ++k)
    ExerciseLabelsHover[k] =
        LoadScreenBitmap(("Cw_" + std::to_string(menu_.first_exercise + k) + "_big").c_str());
  InfoFont = CreateScreenFont(exercise_menu::kInfoFont);
}

void TExerciseMenu::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
  if (menu_.pause_on_activate) SleepShowing(500);
}

void TExerciseMenu::ExerciseMouseMove(int k) {
  // Nothing is drawn unless hover_.Enter(k) returns true.
  if (!hover_.Enter(k)) return;
  Canvas()->Draw(exercise_menu::HoverAt[k].x, exercise_menu::HoverAt[k].y, ExerciseLabelsHover[k].get());
  DrawExerciseInfo(k);
}

void TExerciseMenu::Image1MouseMove(TObject*, TShiftState, int, int) {
  // Only a true Leave() repaints, so ordinary moves over the background cost nothing.
  if (!hover_.Leave()) return;
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TExerciseMenu::DrawExerciseInfo(int k) {
  const RECT panel[] = {TitleRect, AimRect, InstructionsRect};
  // Repaints just the three panel rectangles from the background before the new texts go on.
  Refresh(panel);
  HDC dc = Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, InfoFont.get());
  // The content arrays count from exercise 1. For example, position 3 of the 9-16 menu reads entry
  // 11, which is exercise 12.
  const int index = menu_.first_exercise - 1 + k;
  DrawIn(dc, content::ExerciseTitles[index], TitleRect);
  DrawIn(dc, content::ExerciseAims[index], AimRect);
  DrawIn(dc, content::ExerciseInstructions[index], InstructionsRect);
}
