/*
 * Defines the form variable of every listed screen and creates the screens in list order.
 * Sub-screens are reached by index, skipping the menu at slot 0.
 */
#include "coach/shell/screens.h"

#include "framework/forms.h"
#include "coach/shell/intro.h"

// Not in the screen list, so CreateScreens never creates it.
TIntro_programu* Intro_programu = nullptr;

#define COACH_DEFINE_SCREEN(name) T##name* name = nullptr;
COACH_SCREENS(COACH_DEFINE_SCREEN)
#undef COACH_DEFINE_SCREEN

namespace {

#define COACH_SCREEN_UNIT_ADDRESS(name) &name##_unit,
const ScreenUnit* const kScreens[] = {COACH_SCREENS(COACH_SCREEN_UNIT_ADDRESS)};
#undef COACH_SCREEN_UNIT_ADDRESS
// The table must hold the menu plus every sub-screen.
static_assert(std::size(kScreens) == kSubScreenCount + 1);

}  // namespace

void CreateScreens(TApplication* application) {
  for (const ScreenUnit* screen : kScreens) screen->create(application);
}

// Index 0..kSubScreenCount-1; slot 0 is the menu.
TForm* SubScreen(int index) {
  return kScreens[1 + index]->form();
}

void ClearSubScreens() {
#define COACH_CLEAR_SCREEN(name) name = nullptr;
  COACH_SUB_SCREENS(COACH_CLEAR_SCREEN)
#undef COACH_CLEAR_SCREEN
}
