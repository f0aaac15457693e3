// The fonts of the screens.
#pragma once

#include <windows.h>

// Every font of the screens: East-European character set, TrueType,
// antialiased. The font lives as long as the process.
HFONT CreateScreenFont(int height, int weight, const char* face);

// A screen font's values, for fonts that a screen and a test of its texts
// both make from one definition.
struct ScreenFontSpec {
  int height, weight;
  const char* face;
};
inline HFONT CreateScreenFont(const ScreenFontSpec& font) {
  return CreateScreenFont(font.height, font.weight, font.face);
}
