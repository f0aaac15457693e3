// The exercise section on the real course: the set chooser, the two
// exercise menus, the frame of the exercise screens, the digit pyramids and
// the number tables; and the fit of the section's texts in the screens'
// own fonts and rectangles.
#include "coach_fixture.h"

#include "coach_texts.h"
#include "exercise_screen.h"
#include "screen_mode.h"

namespace {

// A text fits when the system's word-wrapped layout of it in the font stays
// inside the rectangle.
void ExpectFits(HFONT font, const RECT& rect, const std::string& text, UINT format, const std::string& what) {
  const RECT r = testkit::TextBounds(font, rect, text, format);
  EXPECT_LE(r.bottom - r.top, rect.bottom - rect.top) << what << ": too high";
  EXPECT_LE(r.right - r.left, rect.right - rect.left) << what << ": too wide";
}

TEST(ExerciseTexts, DescriptionPanelsOfTheExerciseScreensFit) {
  HFONT font = CreateScreenFont(14, 700, "Arial");
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "exercise " + std::to_string(n);
    ExpectFits(font, exercise_frame::TitleRect, content::ExerciseTitles[n - 1], DT_WORDBREAK,
               name + " title");
    ExpectFits(font, exercise_frame::AimRect, content::ExerciseAims[n - 1], DT_WORDBREAK, name + " aim");
    ExpectFits(font, exercise_frame::InstructionsRect,
               std::string(content::ExerciseInstructions[n - 1]) + content::ExerciseInstructionsEnd[n - 1],
               DT_WORDBREAK, name + " instructions");
  }
  DeleteObject(font);
}

}  // namespace
