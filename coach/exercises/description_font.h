// The font in which the exercise screens write an exercise's title, aim and
// instructions: the panel on the left of exercises 1-8 and of 9-16 (and the
// exposure value of exercise 6).
#pragma once

#include "shared/screen_font.h"

inline constexpr ScreenFontSpec kDescriptionFont{14, 700, kArial};
