#include "shared/screen_mode.h"

#include <ddraw.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "common_texts.h"
#include "framework/sysutils.h"
#include "framework/trace.h"

DesktopModeRecord DesktopMode;
HFONT ClockFont = nullptr;
std::string ClockText;

namespace {
// IDirectDraw2 and the DirectDraw class.
const IID kIID_IDirectDraw2 = {0xB3A6F3E0, 0x2B43, 0x11CF, {0xA2, 0xDE, 0x00, 0xAA, 0x00, 0xB9, 0x33, 0x56}};
const CLSID kCLSID_DirectDraw = {
    0xD7B70EE0, 0x4340, 0x11CF, {0xB0, 0x63, 0x00, 0x20, 0xAF, 0xC2, 0xCD, 0x35}};
}  // namespace

void SaveDesktopMode() {
  DesktopMode.Width = Screen->Width();
  DesktopMode.Height = Screen->Height();
  HDC dc = GetDC(nullptr);
  DesktopMode.BitsPerPixel = GetDeviceCaps(dc, PLANES) * GetDeviceCaps(dc, BITSPIXEL);
  ReleaseDC(nullptr, dc);
}

namespace {

// Whether the interface being held initialised COM on this thread.
bool com_initialized = false;

void UninitializeCom() {
  if (std::exchange(com_initialized, false)) CoUninitialize();
}

bool CreateDirectDraw(IDirectDraw2*& DirectDrawObject) {
  // ddraw.dll is reached at run time: without it (missing, or disabled) the
  // user is told so, where an import of it would end the process before
  // the program starts.
  static const auto create = LibraryFunction<decltype(&DirectDrawCreate)>("ddraw.dll", "DirectDrawCreate");
  if (!create) return false;
  // The first two steps only prove that DirectDraw is there.
  IDirectDraw* probe = nullptr;
  if (FAILED(create(nullptr, &probe, nullptr))) return false;
  HRESULT hr = probe->QueryInterface(kIID_IDirectDraw2, reinterpret_cast<void**>(&DirectDrawObject));
  probe->Release();
  if (FAILED(hr)) return false;
  DirectDrawObject->Release();
  DirectDrawObject = nullptr;
  // The interface made through COM needs COM for as long as it is held:
  // every path that initialised it releases the interface first, then COM.
  // (A thread whose COM was initialised otherwise uses it as it is.)
  com_initialized = SUCCEEDED(CoInitialize(nullptr));
  hr = CoCreateInstance(kCLSID_DirectDraw, nullptr, CLSCTX_ALL, kIID_IDirectDraw2,
                        reinterpret_cast<void**>(&DirectDrawObject));
  if (FAILED(hr)) {
    DirectDrawObject = nullptr;
    UninitializeCom();
    return false;
  }
  if (FAILED(DirectDrawObject->Initialize(nullptr))) {
    ReleaseDirectDraw(DirectDrawObject);
    return false;
  }
  return true;
}

}  // namespace

bool InitDirectDraw(IDirectDraw2*& DirectDrawObject) {
  TraceMark("directdraw begin");
  const bool ready = CreateDirectDraw(DirectDrawObject);
  TraceMark("directdraw end");
  return ready;
}

void ReleaseDirectDraw(IDirectDraw2*& DirectDrawObject) {
  if (!DirectDrawObject) return;
  DirectDrawObject->Release();
  DirectDrawObject = nullptr;
  UninitializeCom();
}

bool SetScreenMode(IDirectDraw2* DirectDrawObject, int width, int height, int bits_per_pixel) {
  if (!DirectDrawObject) return false;
  TraceMark("mode begin");
  const bool set = SUCCEEDED(DirectDrawObject->SetDisplayMode(width, height, bits_per_pixel, 0, 0));
  TraceMark("mode end");
  return set;
}

void FailureExit(const char* message, const std::function<void()>& cleanup) {
  if (cleanup) cleanup();
  // A terminating application has a quit waiting, which would close the box
  // at once: take it, so that the box waits for the user.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  ShowMessage(message);
  std::exit(0);
}

void SetProgramMode(IDirectDraw2* DirectDrawObject, const std::function<void()>& cleanup) {
  if (!SetScreenMode(DirectDrawObject, 800, 600, DesktopMode.BitsPerPixel))
    FailureExit(content::kModeRefused, cleanup);
}

void SetDesktopMode(IDirectDraw2* DirectDrawObject, const std::function<void()>& cleanup) {
  if (!SetScreenMode(DirectDrawObject, DesktopMode.Width, DesktopMode.Height, DesktopMode.BitsPerPixel))
    FailureExit(content::kModeRefused, cleanup);
}

bool LoadBitmapFromResource(TBitmap*& bitmap, const char* name) {
  bitmap = nullptr;
  bitmap = new TBitmap();
  HBITMAP h = LoadBitmapA(HInstance(), name);
  bitmap->SetHandle(h);
  return h != nullptr;
}

std::string FitByWords(HDC dc, const std::string& text, const std::string& ending, const RECT& rect) {
  const auto fits = [&](const std::string& t) {
    RECT r{rect.left, rect.top, rect.right, rect.top + 10000};
    DrawTextA(dc, t.c_str(), -1, &r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    return r.bottom <= rect.bottom && r.right <= rect.right;
  };
  if (fits(text + ending)) return text + ending;
  std::string cut = text;
  for (;;) {
    const size_t blank = cut.find_last_of(' ');
    if (blank == std::string::npos) return content::kEllipsis + ending;  // not even one word fits
    cut.resize(blank);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',')) cut.pop_back();
    if (!cut.empty() && fits(cut + content::kEllipsis + ending)) return cut + content::kEllipsis + ending;
  }
}

HFONT CreateScreenFont(int height, int weight, const char* face) {
  return CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_TT_PRECIS,
                     CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_MODERN | DEFAULT_PITCH, face);
}

namespace {

// What a tick last left on a screen: the paint count then, the text drawn,
// and the tick count until which that text cannot change (the next second).
struct ClockShown {
  const TForm* form;
  unsigned paints;
  std::string text;
  ULONGLONG valid_until;
};

ClockShown& ClockOn(const TForm& form) {
  static std::vector<ClockShown> shown;
  for (ClockShown& c : shown)
    if (c.form == &form) return c;
  shown.push_back({&form, ~0u, {}, 0});
  return shown.back();
}

}  // namespace

void ClockTick(TForm& form) {
  ClockShown& shown = ClockOn(form);
  const ULONGLONG now = GetTickCount64();
  if (form.PaintCount() == shown.paints && now < shown.valid_until) return;
  // A hidden screen shows nothing; it is painted afresh when shown.
  if (!form.Showing()) return;
  SYSTEMTIME time;
  GetLocalTime(&time);
  shown.valid_until = now + (1000 - time.wMilliseconds);
  if (form.PaintCount() == shown.paints && CurrentTimeText() == shown.text) return;
  DrawClock(form.Canvas()->Handle());
  shown.paints = form.PaintCount();
  shown.text = ClockText;
}

void DrawClock(HDC dc) {
  SetBkColor(dc, RGB(207, 207, 207));
  ClockText = CurrentTimeText();
  SelectObject(dc, ClockFont);
  RECT r = ClockRect;
  DrawTextA(dc, ClockText.c_str(), -1, &r, DT_CENTER);
}
