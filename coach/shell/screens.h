// The screens of the course, listed once, and the codes by which a screen
// left by minimising is found again on restore.
#pragma once

class TForm;
class TApplication;

// The sub-screens in creation order, which is also the order in which
// CloseProgram deletes them (kSubScreenCount below counts them). X(name)
// stands for the form variable `name` of class `Tname`. A new screen is one
// line here and COACH_SCREEN_UNIT(name) in its own source file.
#define COACH_SUB_SCREENS(X)       \
  X(Teoria_spis_screen)            \
  X(Teoria_nauka_screen)           \
  X(Wybor_cwiczenia_screen)        \
  X(About_screen)                  \
  X(Wybor_sprawdzianu_screen)      \
  X(Sprawdzian_screen)             \
  X(Sprawdzian_zrozumienie_screen) \
  X(Cwiczenie_1_screen)            \
  X(Cwiczenie_2_screen)            \
  X(Cwiczenie_3_screen)            \
  X(Cwiczenie_4_screen)            \
  X(Cwiczenie_5_screen)            \
  X(Cwiczenie_6_screen)            \
  X(Cwiczenie_7_screen)            \
  X(Cwiczenie_8_screen)            \
  X(Wybor_zestawu_screen)          \
  X(Wybor_cwiczenia_2_screen)      \
  X(Teoria_spis_1do3_screen)       \
  X(Cwiczenie_9plus_screen)        \
  X(Podsumowanie_sprawdzianu_screen)

// All the screens in creation order: the main menu first, so that it becomes
// the main form and its shared state exists before any sub-screen is made.
#define COACH_SCREENS(X) X(Main_menu_screen) COACH_SUB_SCREENS(X)

// What the list needs of a screen's class, given by the screen's own unit:
// its creation through the application, and its form variable as a plain
// form (null while it is not created or after CloseProgram).
struct ScreenUnit {
  void (*create)(TApplication* application);
  TForm* (*form)();
};

// One form variable per screen, set when its form is created and cleared by
// CloseProgram (the main menu's is never cleared).
#define COACH_DECLARE_SCREEN(name) \
  class T##name;                   \
  extern T##name* name;            \
  extern const ScreenUnit name##_unit;
COACH_SCREENS(COACH_DECLARE_SCREEN)
#undef COACH_DECLARE_SCREEN

// Defines the ScreenUnit of a screen; written once in the screen's source
// file, where its class is complete.
#define COACH_SCREEN_UNIT(name)                                                                     \
  const ScreenUnit name##_unit = {[](TApplication* application) { application->CreateForm(name); }, \
                                  []() -> TForm* { return name; }}

// Creates the screens in the order of the list.
void CreateScreens(TApplication* application);

#define COACH_COUNT_SCREEN(name) +1
inline constexpr int kSubScreenCount = 0 COACH_SUB_SCREENS(COACH_COUNT_SCREEN);
#undef COACH_COUNT_SCREEN
// The sub-screens as plain forms, in creation order (for CloseProgram).
TForm* SubScreen(int index);
// Clears the sub-screen variables.
void ClearSubScreens();

// The ResumeCode that each screen's Minimalizuj leaves for the restore, and
// the ranges by which the restore chooses the section that runs again.
namespace resume_code {

inline constexpr int kNone = 0;  // nothing to resume: the menu shows
inline constexpr int kAbout = 1;

// The exercises section: 2 to 13.
inline constexpr int kSetChooser = 2;
inline constexpr int kExerciseChooser = 3;  // exercises 1-8
inline constexpr int kExercise1 = 4;        // exercise n (1..8) leaves kExercise1 + n - 1
constexpr int Exercise(int number) {
  return kExercise1 + number - 1;
}
inline constexpr int kExercise9plus = 12;
static_assert(Exercise(1) > kExerciseChooser && Exercise(8) < kExercise9plus);
inline constexpr int kExerciseChooser2 = 13;  // exercises 9-16
inline constexpr int kExercisesFirst = kSetChooser, kExercisesLast = kExerciseChooser2;

// The reading tests section: 14 to 18 (no screen leaves 14).
inline constexpr int kTestChooser = 15;
inline constexpr int kTimedReading = 16;
inline constexpr int kQuiz = 17;
inline constexpr int kTestSummary = 18;
inline constexpr int kTestsFirst = 14, kTestsLast = kTestSummary;
static_assert(kTestsFirst == kExercisesLast + 1 && kTestChooser >= kTestsFirst);

// The theory section: every code above the tests (no screen leaves 19).
inline constexpr int kTheoryContents = 20;
inline constexpr int kTheoryPage = 21;
static_assert(kTheoryContents > kTestsLast);

}  // namespace resume_code
