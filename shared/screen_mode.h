// Display-mode switching, pictures from resources, screen fonts and the
// clock: the operations that the course program and the pacer share.
#pragma once

#include <functional>
#include <string>

#include "framework/forms.h"

// The display-mode interface (<ddraw.h>, included only where it is used:
// it is a large header for the many sources that include this one).
struct IDirectDraw2;

struct DesktopModeRecord {
  int Width = 0, Height = 0, BitsPerPixel = 0;
};
// The display mode found at start; filled once by SaveDesktopMode.
extern DesktopModeRecord DesktopMode;

void SaveDesktopMode();
// Creates the display-mode interface into `DirectDrawObject`; true when ready.
// A ready interface keeps COM initialised until ReleaseDirectDraw; a failed
// one is released, and COM left as it was.
bool InitDirectDraw(IDirectDraw2*& DirectDrawObject);
// Releases an interface that InitDirectDraw made (which gives the desktop
// its own mode back), then uninitialises COM for it; null afterwards. A null
// pointer is left as it is.
void ReleaseDirectDraw(IDirectDraw2*& DirectDrawObject);
bool SetScreenMode(IDirectDraw2* DirectDrawObject, int width, int height, int bits_per_pixel);

// The failure exit: `cleanup` (may be empty), the message in a box that
// waits for the user, then the end of the process with exit code 0.
[[noreturn]] void FailureExit(const char* message, const std::function<void()>& cleanup);

// 800x600 at the desktop's depth, and the saved desktop mode; on refusal the
// failure exit with `cleanup` first.
void SetProgramMode(IDirectDraw2* DirectDrawObject, const std::function<void()>& cleanup);
void SetDesktopMode(IDirectDraw2* DirectDrawObject, const std::function<void()>& cleanup);

// A new bitmap of the program's bitmap resource (names are not
// case-sensitive); false when there is none (the empty bitmap is still made).
bool LoadBitmapFromResource(TBitmap*& bitmap, const char* name);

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

// `text` as it fits into `rect` word-wrapped in the font selected into
// `dc`: whole when it fits, else cut after its last word that still fits,
// with an ellipsis, and `ending` (which the cut keeps) after it.
std::string FitByWords(HDC dc, const std::string& text, const std::string& ending, const RECT& rect);

// The clock in the bottom right corner of every screen.
inline const RECT ClockRect{704, 583, 799, 599};
extern HFONT ClockFont;
extern std::string ClockText;
void DrawClock(HDC dc);
// A tick of a screen's clock timer: DrawClock on the screen's canvas when
// the time's text has changed since the tick last drew it there, or the
// screen has been painted since (which wiped it). Otherwise the clock on
// the screen is right as it is, and the tick does nothing else: the main
// menu's timer ticks a hundred times a second, the text changes once.
void ClockTick(TForm& form);
