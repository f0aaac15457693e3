// The fonts of the screens.
#pragma once

#include <windows.h>

#include "framework/gdi.h"

// The two faces the screens write in.
inline constexpr char kArial[] = "Arial";
inline constexpr char kComicSansMs[] = "Comic Sans MS";

// A screen font: its cell height in pixels, its weight (400 normal, 700
// bold) and its face. Each one is a named constant in the header of the
// screen that draws with it, so that the screen and the tests of its texts
// make it from the same values.
struct ScreenFontSpec {
  int height, weight;
  const char* face;
};

// Every font of the screens is made this way: East-European character set,
// TrueType, antialiased.
GdiObject<HFONT> CreateScreenFont(const ScreenFontSpec& font);
