// Display-mode switching: the desktop's mode saved at start, the display
// interface, and the two modes the course program and the pacer switch
// between.
#pragma once

#include <functional>

// The display-mode interface (<ddraw.h>, included only where it is used:
// it is a large header for the sources that include this one).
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

// 800x600 at the desktop's depth, and the saved desktop mode; on refusal the
// failure exit with `cleanup` first.
void SetProgramMode(IDirectDraw2* DirectDrawObject, const std::function<void()>& cleanup);
void SetDesktopMode(IDirectDraw2* DirectDrawObject, const std::function<void()>& cleanup);
