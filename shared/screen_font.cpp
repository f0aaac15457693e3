/*
 * Builds screen fonts with CreateFontA from a spec; width zero lets the face's own proportions set
 * each character's width.
 */
#include "shared/screen_font.h"

GdiObject<HFONT> CreateScreenFont(const ScreenFontSpec& font) {
  return GdiObject<HFONT>(CreateFontA(font.height, 0, 0, 0, font.weight, FALSE, FALSE, FALSE,
                                      EASTEUROPE_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                      ANTIALIASED_QUALITY, FF_MODERN | DEFAULT_PITCH, font.face));
}
