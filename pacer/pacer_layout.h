// Where the pacer draws its texts and pictures, in window pixels, and in
// which fonts: one place for the program and for the tests that check what
// it shows.
#pragma once

#include <windows.h>

#include "shared/screen_font.h"

// Where the pacer draws (window pixels).
namespace pacer_layout {
inline constexpr RECT PauseRect{680, 510, 800, 530};
inline constexpr RECT ReplayRect{680, 531, 800, 555};
// The black reading area, inside its frame (y 78 to 523 of it): every line
// is drawn within it, and clearing it wipes any line.
inline constexpr RECT ReadingArea{182, 78, 800, 523};
// Scheme 1's line, centred in the reading area; scheme 2's lines from x 367.
// Lines of every scheme end at x 790.
inline constexpr RECT Scheme1Rect{192, 195, 790, 351};
inline constexpr int Scheme2Left = 367, LineRight = 790;
inline constexpr RECT SpeedRect{54, 483, 161, 515};
inline constexpr RECT ProgressRect{453, 536, 547, 565};
inline constexpr RECT ClockRect{710, 577, 799, 600};
// The paced text in the three sizes of the FONT options (small, medium,
// large); the speed number and the labels; the progress; the clock; the
// option captions and the notes of the tab pictures.
inline constexpr ScreenFontSpec kTextFonts[3] = {{18, 400, kArial}, {22, 400, kArial}, {26, 400, kArial}};
inline constexpr ScreenFontSpec kLabelFont{18, 700, kArial};
inline constexpr ScreenFontSpec kProgressFont{16, 700, kArial};
inline constexpr ScreenFontSpec kClockFont{14, 400, kArial};
inline constexpr ScreenFontSpec kCaptionFont{14, 400, kArial};
// In the tab pictures: the option captions and the note.
inline constexpr RECT OptionRects[3] = {{38, 63, 150, 117}, {38, 126, 150, 187}, {38, 196, 162, 250}};
inline constexpr RECT NoteRect{7, 270, 150, 350};
// The tab picture and the closed strip on the window.
inline constexpr POINT PanelAt{0, 88}, StripAt{0, 90};
}  // namespace pacer_layout
