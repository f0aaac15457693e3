// The clock in the bottom right corner of every course screen.
#pragma once

#include <windows.h>

#include <string>

#include "framework/forms.h"
#include "framework/gdi.h"
#include "shared/screen_font.h"

inline const RECT ClockRect{704, 583, 799, 599};
// The clock's font: made by the main menu when the course starts, kept
// until the process ends.
inline constexpr ScreenFontSpec kClockFont{14, 400, kArial};
extern GdiObject<HFONT> ClockFont;
extern std::string ClockText;
void DrawClock(HDC dc);
// A tick of a screen's clock timer: DrawClock on the screen's canvas when
// the time's text has changed since the tick last drew it there, or the
// screen has been painted since (which wiped it). Otherwise the clock on
// the screen is right as it is, and the tick does nothing else: the main
// menu's timer ticks a hundred times a second, the text changes once.
void ClockTick(TForm& form);
