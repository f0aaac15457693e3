#include "shared/display_mode.h"

#include <ddraw.h>

#include <utility>

#include "common_texts.h"
#include "framework/forms.h"
#include "framework/sysutils.h"
#include "framework/trace.h"
#include "shared/failure_exit.h"

DesktopModeRecord DesktopMode;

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

void SetProgramMode(IDirectDraw2* DirectDrawObject, const std::function<void()>& cleanup) {
  if (!SetScreenMode(DirectDrawObject, 800, 600, DesktopMode.BitsPerPixel))
    FailureExit(content::kModeRefused, cleanup);
}

void SetDesktopMode(IDirectDraw2* DirectDrawObject, const std::function<void()>& cleanup) {
  if (!SetScreenMode(DirectDrawObject, DesktopMode.Width, DesktopMode.Height, DesktopMode.BitsPerPixel))
    FailureExit(content::kModeRefused, cleanup);
}
