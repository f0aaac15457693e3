/*
 * Set chooser screen: the constructor publishes a click and a hover handler for the icon and label
 * of both sets, CreateScreen loads the lit labels and the panel font, and activation starts Timer1
 * and draws the background and clock. Hovering a set draws its lit label and its panel; moving
 * onto the background restores the picture and clock, and a click names the set's menu as the next
 * screen.
 */
#include "coach/exercises/wybor_zestawu.h"

#include "coach_texts.h"
#include "coach/shell/main_menu.h"
#include "coach/exercises/wybor_cwiczenia.h"
#include "coach/exercises/wybor_cwiczenia_2.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

// Icon and label of each set, with their click and hover handlers.
const char* const kIcons[2] = {"Zestaw1to8", "Zestaw9to16"};
const char* const kLabels[2] = {"Image2", "Image3"};

}  // namespace

COACH_SCREEN_UNIT(Wybor_zestawu_screen);

TWybor_zestawu_screen::TWybor_zestawu_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TWybor_zestawu_screen", {.resume_code = resume_code::kSetChooser}) {
  // Each lambda captures s by value, so every handler keeps its own set index.
  for (int s = 0; s < 2; ++s)
    PublishChoice(
        kIcons[s], kLabels[s], [this, s] { SetClick(s); }, [this, s] { SetMouseMove(s); });
  LoadScreen();
}

void TWybor_zestawu_screen::CreateScreen() {
  HoverSet1 = LoadScreenBitmap("Zestaw1to8_big");
  HoverSet2 = LoadScreenBitmap("Zestaw9to16_big");
  // Made once: every hover draws the panel with it.
  SetInfoFont = CreateScreenFont(set_chooser::kSetInfoFont);
}

void TWybor_zestawu_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
  SleepShowing(500);
}

void TWybor_zestawu_screen::SetClick(int set) {
  Main_menu_screen->NextScreen =
      set == 0 ? static_cast<TForm*>(Wybor_cwiczenia_screen) : static_cast<TForm*>(Wybor_cwiczenia_2_screen);
  Close();
}

void TWybor_zestawu_screen::SetMouseMove(int set) {
  if (!hover_.Enter(set)) return;
  Canvas()->Draw(set_chooser::HoverAt[set].x, set_chooser::HoverAt[set].y,
                 (set == 0 ? HoverSet1 : HoverSet2).get());
  DrawSetInfo(set);
}

void TWybor_zestawu_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  if (!hover_.Leave()) return;
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TWybor_zestawu_screen::DrawSetInfo(int set) {
  RECT panel[14];
  // Slots 0-7 hold the eight names, 8-12 the five description lines and 13 the number; all
  // fourteen are refreshed so the other set's text does not show through.
  for (int i = 0; i < 8; ++i) panel[i] = set_chooser::NameRect(i);
  for (int j = 0; j < 5; ++j) panel[8 + j] = set_chooser::LineRect(j);
  panel[13] = set_chooser::NumberRect;
  Refresh(panel);
  HDC dc = Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, SetInfoFont.get());
  // The names of a set's exercises are their titles.
  for (int i = 0; i < 8; ++i)
    DrawIn(dc, content::ExerciseTitles[8 * set + i], set_chooser::NameRect(i), DT_CENTER | DT_WORDBREAK);
  for (int j = 0; j < 5; ++j)
    DrawIn(dc, content::SetDescriptionLines[5 * set + j], set_chooser::LineRect(j), DT_WORDBREAK);
  DrawIn(dc, content::SetNumbers[set], set_chooser::NumberRect, DT_CENTER | DT_WORDBREAK);
}
