// Where the main menu draws: one place for the program and for the tests
// that check what it shows.
#pragma once

#include <windows.h>

namespace main_menu_layout {
// Where each section's lit picture is copied while the pointer is over the
// section's icon or label.
inline constexpr POINT kTheoryHoverAt{241, 111};
inline constexpr POINT kExercisesHoverAt{161, 265};
inline constexpr POINT kTestsHoverAt{232, 435};
inline constexpr POINT kAboutHoverAt{681, 473};
}  // namespace main_menu_layout
