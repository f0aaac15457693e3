// The least a program can show under the same system: one borderless
// 800x600 window of one colour at the top left, no timers, plain Win32.
// A click paints it in the other of two colours, so that a click's way to
// the screen can be timed as for the course. The benchmark measures the
// course beside it.
//
// With the argument "restore-mode" it only switches the display back to the
// mode of the system's settings and ends: under Wine a display mode that a
// program set outlives it, and the next run must start from the desktop's.
#include <windows.h>

#include <cstring>

namespace {

bool second_colour = false;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      HBRUSH brush = CreateSolidBrush(second_colour ? RGB(243, 239, 167) : RGB(36, 99, 160));
      FillRect(dc, &ps.rcPaint, brush);
      DeleteObject(brush);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONUP:
      second_colour = !second_colour;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  if (std::strcmp(command_line, "restore-mode") == 0) {
    ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr);
    return 0;
  }
  WNDCLASSA wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = "LumetraBenchWindow";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, wc.lpszClassName, "bench", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                              instance, nullptr);
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
