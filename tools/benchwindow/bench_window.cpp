// The least a program can show under the same system: plain Win32,
// borderless 800x600 windows of one colour at the top left, all made at
// start as the course makes its screens. The first is shown; a click on it
// shows the next of the others over it (each shown for the first time, as
// a screen of the course first opened), a click on that one hides it
// again: a change of screen as the course makes one, with nothing of the
// course in it. The benchmark measures the course beside it.
//
// Arguments (one):
//   timer         a window timer of 1 ms that does nothing, as the course's
//                 main menu has one: what such a timer costs by itself
//   restore-mode  only switches the display back to the mode of the system's
//                 settings and ends: under Wine a display mode that a
//                 program set outlives it, and the next run must start
//                 from the desktop's
#include <windows.h>

#include <cstring>

namespace {

// Screens to show: more than the benchmark's clicks open.
constexpr int kScreens = 32;
HWND first_window = nullptr, screens[kScreens] = {};
int shown = 0;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      HBRUSH brush = CreateSolidBrush(hwnd == first_window ? RGB(36, 99, 160) : RGB(243, 239, 167));
      FillRect(dc, &ps.rcPaint, brush);
      DeleteObject(brush);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONUP:
      if (hwnd == first_window) {
        HWND next = screens[shown++ % kScreens];
        ShowWindow(next, SW_SHOW);
        UpdateWindow(next);
      } else {
        ShowWindow(hwnd, SW_HIDE);
      }
      return 0;
    case WM_DESTROY:
      if (hwnd == first_window) PostQuitMessage(0);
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
  first_window = CreateWindowExA(0, wc.lpszClassName, "bench", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                 instance, nullptr);
  for (HWND& screen : screens)
    screen = CreateWindowExA(0, wc.lpszClassName, "bench 2", WS_POPUP, 0, 0, 800, 600, first_window, nullptr,
                             instance, nullptr);
  ShowWindow(first_window, SW_SHOW);
  UpdateWindow(first_window);
  if (std::strcmp(command_line, "timer") == 0) SetTimer(first_window, 1, 1, nullptr);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
