#include "framework/testkit/testkit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "framework/forms.h"
#include "framework/graphics.h"
#include "framework/input_receipt.h"

namespace testkit {

namespace {

// Handles the waiting messages, with receipts as the programs' loops give
// them (a test's own forms are driven by this loop, and what their handlers
// throw comes out here, into the test); false when a quit came (it is
// posted again for the loop that owns it).
bool Drain() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    input_receipt::Took(msg);
    DispatchTaken(msg);
  }
  input_receipt::Idle();
  return true;
}

}  // namespace

void PumpUntilIdle() {
  for (int round = 0; round < 3; ++round) {
    if (!Drain()) return;
    Sleep(1);
  }
}

void RunFor(DWORD ms) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    if (!Drain()) return;
  }
}

namespace {

// The number of the last stamp this process sent.
unsigned last_stamp = 0;

ULONG_PTR NewStamp() {
  last_stamp = last_stamp % input_receipt::kNumberMask + 1;
  return input_receipt::Stamp(last_stamp);
}

unsigned NumberOf(ULONG_PTR stamp) {
  return static_cast<unsigned>(stamp & input_receipt::kNumberMask);
}

DWORD ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

bool ProcessEnded(DWORD pid) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (!process) return true;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

std::string Describe(HWND window) {
  char caption[128] = {}, cls[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  GetClassNameA(window, cls, sizeof cls);
  return std::string("window \"") + caption + "\" (" + cls + ") of process " +
         std::to_string(ProcessOf(window));
}

// The ceiling of every wait for a program: a loaded machine may take
// seconds for what an idle one does at once.
constexpr DWORD kReceiptTimeoutMs = 20000;

struct DialogSearch {
  DWORD pid;
  HWND found = nullptr;
};

BOOL CALLBACK FindShownDialog(HWND hwnd, LPARAM lp) {
  auto* search = reinterpret_cast<DialogSearch*>(lp);
  char cls[16] = {};
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != search->pid || !IsWindowVisible(hwnd) || !GetClassNameA(hwnd, cls, sizeof cls) ||
      std::string(cls) != "#32770")
    return TRUE;
  search->found = hwnd;
  return FALSE;
}

// Whether the process waits for the user in a dialog of the system's (a
// message box, a file dialog): such a dialog shows itself once its own loop
// first finds nothing waiting, and that loop gives no receipts.
bool WaitsInDialog(DWORD pid) {
  DialogSearch search{pid};
  EnumWindows(FindShownDialog, reinterpret_cast<LPARAM>(&search));
  return search.found && Responds(search.found, 1000);
}

// Waits until the process of `window` has handled what was stamped `stamp`
// and found nothing more waiting, or has come to wait for the user in a
// dialog of the system's: a program that ended meanwhile has done all it
// will. A failure of the test, naming `what`, when it has not.
bool AwaitReceipt(DWORD pid, ULONG_PTR stamp, const std::string& what) {
  const unsigned number = NumberOf(stamp);
  const bool own = pid == GetCurrentProcessId();
  const DWORD start = GetTickCount();
  std::optional<input_receipt::Receipt> receipt;
  for (;;) {
    if (own && !Drain()) return true;  // the test's own loop is ending
    receipt = input_receipt::Read(pid);
    if (receipt && input_receipt::AtOrAfter(receipt->handled, number)) return true;
    if (receipt && input_receipt::AtOrAfter(receipt->taken, number) && WaitsInDialog(pid)) return true;
    if (!own && ProcessEnded(pid)) return true;
    if (GetTickCount() - start > kReceiptTimeoutMs) break;
    if (own)
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    else
      Sleep(1);
  }
  std::string seen;
  if (!receipt)
    seen = "it has taken no stamped input at all";
  else if (!input_receipt::AtOrAfter(receipt->taken, number))
    seen = "it never took it (the last stamp it took is " + std::to_string(receipt->taken) + ")";
  else
    seen = "it took it but has not come back to its queue (busy, or stuck in a handler)";
  ADD_FAILURE() << what << " (stamp " << number << ") was not handled by process " << pid << " within "
                << kReceiptTimeoutMs / 1000 << " s: " << seen;
  return false;
}

// Posts a stamp to the window and waits until its program has handled it
// and everything sent to it before.
bool AwaitPosted(HWND window, const std::string& what) {
  const ULONG_PTR stamp = NewStamp();
  if (!PostMessageA(window, WM_NULL, input_receipt::kPostedStamp, static_cast<LPARAM>(stamp))) {
    ADD_FAILURE() << what << ": the window is gone";
    return false;
  }
  return AwaitReceipt(ProcessOf(window), stamp, what);
}

// `time`: the event's time stamp, or 0 for the system's own.
// Under Wine a move of the pointer grabs it on the X screen for a moment,
// and the X server then tells the desktop's window that the pointer entered
// it where it stood before: the desktop's process hands that report on as a
// move back there (and another to where it was sent) a few milliseconds
// after the move itself, so that a program may take it after the kit has
// seen the program idle. Measured: about one move in five between two
// points of one window had such a report reach the program after that.
// The kit waits until the desktop's process has handed its reports on: a
// look at a pixel of the screen (a round trip to the X server, which has by
// then sent the report), then two messages to the desktop's window (the
// first may be answered before the report is read, the second only after).
void AwaitDesktopReports() {
  HDC screen = GetDC(nullptr);
  GetPixel(screen, 0, 0);
  ReleaseDC(nullptr, screen);
  for (int round = 0; round < 2; ++round) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(GetDesktopWindow(), WM_NULL, 0, 0, SMTO_NORMAL, kReceiptTimeoutMs, &result);
  }
}

void SendMouse(DWORD flags, POINT screen, ULONG_PTR stamp, DWORD time = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  in.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  in.mi.time = time;
  in.mi.dwExtraInfo = stamp;
  SendInput(1, &in, sizeof in);
  if (flags & MOUSEEVENTF_MOVE) AwaitDesktopReports();
}

// The last press sent by a click: its time stamp (for one that the system
// stamped, the count just after it was sent, no earlier than its stamp)
// and its screen point.
struct {
  bool sent = false;
  DWORD time = 0;
  POINT at{};
} last_press;

POINT ToScreen(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  return p;
}

std::string PointText(POINT p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Mouse input at a screen point goes to the window there: one of another
// program (not the desktop behind all windows) means that the program
// under test will never hear of it.
bool ReachesProgram(HWND window, POINT p, const std::string& what) {
  HWND there = WindowFromPoint(p);
  if (!there || there == GetDesktopWindow() || ProcessOf(there) == ProcessOf(window)) return true;
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndCapture) return true;
  ADD_FAILURE() << what << " at " << PointText(p) << " meant for " << Describe(window) << " would reach "
                << Describe(there) << " instead";
  return false;
}

bool SamePoint(POINT a, POINT b) {
  return a.x == b.x && a.y == b.y;
}

// Moves the pointer to p, a real move that the program hears of even when
// the pointer stands there already, and waits until the program has
// handled it. The system drops a move to where the pointer already is, so
// then the pointer goes a pixel beside first; the wait is for a posted
// stamp: the program takes it before the input, and finds its queue empty
// only after the moves as well. The X server's own reports of the pointer's
// moves reach the program too, late, and one may put the pointer back where
// it stood before: until the pointer stands at p once the program has
// handled all it was given, it is moved there again. After a move of one
// pixel (from the pixel beside, or to it) the report puts the pointer back
// on that pixel in about one move of four, at some places move after
// move: a pointer that ends a pixel from p after all the rounds stands
// there as well as it can.
bool MoveTo(HWND window, POINT p) {
  if (!ReachesProgram(window, p, "A move")) return false;
  const std::string what = "A move to " + PointText(p) + " over " + Describe(window);
  POINT at{};
  GetCursorPos(&at);
  for (int round = 0; round < 10; ++round) {
    if (SamePoint(at, p)) SendMouse(MOUSEEVENTF_MOVE, {p.x > 0 ? p.x - 1 : p.x + 1, p.y}, NewStamp());
    SendMouse(MOUSEEVENTF_MOVE, p, NewStamp());
    if (!AwaitPosted(window, what)) return false;
    GetCursorPos(&at);
    if (SamePoint(at, p)) return true;
  }
  if (std::abs(at.x - p.x) <= 1 && std::abs(at.y - p.y) <= 1) return true;
  ADD_FAILURE() << what << ": the pointer does not stay there, but goes to " << PointText(at);
  return false;
}

}  // namespace

bool MoveMouse(HWND window, int x, int y) {
  return MoveTo(window, ToScreen(window, x, y));
}

namespace {

// A press at `from` and its release at `to` (the same point for a click).
bool PressAndRelease(HWND window, POINT from, POINT to, DWORD press_time) {
  const bool moved = to.x != from.x || to.y != from.y;
  if ((moved && !ReachesProgram(window, to, "A release")) || !MoveTo(window, from)) return false;
  const DWORD pid = ProcessOf(window);
  auto where = [&](POINT p) { return " at " + PointText(p) + " on " + Describe(window); };
  // The buttons carry the position too: a button event alone takes the
  // cursor position, which may not have caught up with the move yet.
  const ULONG_PTR down = NewStamp();
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, from, down, press_time);
  last_press = {true, press_time ? press_time : GetTickCount(), from};
  if (!AwaitReceipt(pid, down, "A press" + where(from))) return false;
  const ULONG_PTR up = NewStamp();
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP, to, up, press_time ? press_time + 10 : 0);
  return AwaitReceipt(pid, up, "A release" + where(to));
}

// Near the last press, a press could be the second of a double click: it
// waits until it cannot be.
void AwaitDoubleClickTimeNear(POINT p) {
  if (std::abs(p.x - last_press.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
      std::abs(p.y - last_press.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK))
    AwaitDoubleClickTime();
}

// Sends key events (a press and a release each) to the program of `window`,
// which must be the foreground one: keys go to the window with the focus.
bool SendKeys(HWND window, std::vector<INPUT> keys, const std::string& what) {
  HWND foreground = GetForegroundWindow();
  if (!foreground || ProcessOf(foreground) != ProcessOf(window)) {
    ADD_FAILURE() << what << " meant for " << Describe(window) << " would reach "
                  << (foreground ? Describe(foreground) : std::string("no window"));
    return false;
  }
  ULONG_PTR stamp = 0;
  for (INPUT& in : keys) {
    in.type = INPUT_KEYBOARD;
    in.ki.dwExtraInfo = stamp = NewStamp();
  }
  SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof keys[0]);
  return AwaitReceipt(ProcessOf(window), stamp, what + " on " + Describe(window));
}

INPUT Key(WORD vk, bool up) {
  INPUT in{};
  in.ki.wVk = vk;
  if (up) in.ki.dwFlags = KEYEVENTF_KEYUP;
  return in;
}

}  // namespace

void SendClick(HWND window, POINT p) {
  const POINT at = ToScreen(window, p.x, p.y);
  SendMouse(MOUSEEVENTF_MOVE, at, NewStamp());
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN, at, NewStamp());
  last_press = {true, GetTickCount(), at};
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP, at, NewStamp());
}

void AwaitDoubleClickTime() {
  const LONG apart = static_cast<LONG>(GetDoubleClickTime()) + 50;
  while (last_press.sent && static_cast<LONG>(GetTickCount() - last_press.time) <= apart) RunFor(10);
}

bool Click(HWND window, int x, int y) {
  const POINT p = ToScreen(window, x, y);
  AwaitDoubleClickTimeNear(p);
  return PressAndRelease(window, p, p, 0);
}

bool ClickStamped(HWND window, int x, int y, DWORD press_time) {
  const POINT p = ToScreen(window, x, y);
  return PressAndRelease(window, p, p, press_time);
}

bool Drag(HWND window, POINT from, POINT to) {
  const POINT start = ToScreen(window, from.x, from.y);
  AwaitDoubleClickTimeNear(start);
  return PressAndRelease(window, start, ToScreen(window, to.x, to.y), 0);
}

bool PressKey(HWND window, WORD vk) {
  return SendKeys(window, {Key(vk, false), Key(vk, true)}, "The key " + std::to_string(vk));
}

bool PressKeyWith(HWND window, WORD modifier, WORD vk) {
  return SendKeys(window, {Key(modifier, false), Key(vk, false), Key(vk, true), Key(modifier, true)},
                  "The key " + std::to_string(vk) + " with " + std::to_string(modifier));
}

bool AwaitIdle(HWND window) {
  return IsWindow(window) && AwaitPosted(window, "A wait for the program of " + Describe(window));
}

bool Responds(HWND window, DWORD timeout_ms) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeout_ms, &result) != 0;
}

namespace {

BITMAPINFO DibInfo(int width, int height) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down: row 0 first
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  return bi;
}

}  // namespace

Dib::Dib(int width, int height) : width_(width), height_(height) {
  const BITMAPINFO bi = DibInfo(width, height);
  bitmap_ = GdiObject<HBITMAP>(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0));
}

Pixels Dib::Read() const {
  GdiFlush();
  Pixels px;
  px.width = width_;
  px.height = height_;
  px.data.resize(static_cast<size_t>(width_) * height_);
  const auto* p = static_cast<const uint32_t*>(bits_);
  for (size_t i = 0; i < px.data.size(); ++i) {
    const uint32_t v = p[i];  // 0x00RRGGBB in the DIB
    px.data[i] = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  return px;
}

void Dib::Write(const std::vector<COLORREF>& colours) {
  GdiFlush();
  auto* p = static_cast<uint32_t*>(bits_);
  const size_t n = std::min(colours.size(), static_cast<size_t>(width_) * height_);
  for (size_t i = 0; i < n; ++i)
    p[i] = (GetRValue(colours[i]) << 16) | (GetGValue(colours[i]) << 8) | GetBValue(colours[i]);
}

std::vector<COLORREF> Region(const Pixels& px, const RECT& r) {
  std::vector<COLORREF> out;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) out.push_back(px.at(x, y));
  return out;
}

std::vector<COLORREF> RenderedRegion(const Pixels& before, const RECT& r,
                                     const std::function<void(HDC)>& draw) {
  Dib dib(r.right - r.left, r.bottom - r.top);
  dib.Write(Region(before, r));
  MemoryDC dc;
  {
    ScopedSelect select(dc.get(), dib.get());
    SetViewportOrgEx(dc.get(), -r.left, -r.top, nullptr);
    draw(dc.get());
  }
  return dib.Read().data;
}

Pixels Rendered(const Pixels& before, const std::function<void(HDC)>& draw) {
  Pixels out = before;
  out.data = RenderedRegion(before, {0, 0, before.width, before.height}, draw);
  return out;
}

namespace {

Pixels CaptureDC(HDC source, int width, int height) {
  Dib dib(width, height);
  MemoryDC mem(source);
  {
    ScopedSelect sel(mem.get(), dib.get());
    BitBlt(mem.get(), 0, 0, width, height, source, 0, 0, SRCCOPY);
  }
  return dib.Read();
}

}  // namespace

Pixels Capture(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  HDC dc = GetDC(window);
  Pixels px = CaptureDC(dc, r.right, r.bottom);
  ReleaseDC(window, dc);
  return px;
}

Pixels CaptureScreenOf(HWND window, bool frame) {
  RECT r;
  POINT origin{0, 0};
  if (frame) {
    GetWindowRect(window, &r);
    origin = {r.left, r.top};
    OffsetRect(&r, -r.left, -r.top);
  } else {
    GetClientRect(window, &r);
    ClientToScreen(window, &origin);
  }
  HDC screen = GetDC(nullptr);
  // A DC whose origin is the window's, so that the copy starts there.
  SetViewportOrgEx(screen, origin.x, origin.y, nullptr);
  Pixels px = CaptureDC(screen, r.right, r.bottom);
  SetViewportOrgEx(screen, 0, 0, nullptr);
  ReleaseDC(nullptr, screen);
  return px;
}

Pixels Capture(TBitmap& bitmap) {
  return CaptureDC(bitmap.Canvas()->Handle(), bitmap.Width(), bitmap.Height());
}

COLORREF PixelAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const Pixels px = CaptureDC(dc, x + 1, y + 1);
  ReleaseDC(window, dc);
  return px.at(x, y);
}

bool RegionShows(HWND window, int x, int y, TBitmap& bitmap) {
  const Pixels shown = Capture(window);
  const Pixels want = Capture(bitmap);
  if (x + want.width > shown.width || y + want.height > shown.height) return false;
  for (int j = 0; j < want.height; ++j)
    for (int i = 0; i < want.width; ++i)
      if (shown.at(x + i, y + j) != want.at(i, j)) return false;
  return true;
}

::testing::AssertionResult Eventually(const std::function<bool()>& holds, const std::string& what,
                                      const std::function<std::string()>& seen, DWORD timeout_ms) {
  if (RunUntil(holds, timeout_ms)) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << what << ": not so within " << timeout_ms << " ms";
  if (seen) failure << "; last seen: " << seen();
  return failure;
}

::testing::AssertionResult Steadily(HWND window, const std::function<bool()>& holds, const std::string& what,
                                    const std::function<std::string()>& seen) {
  for (int look = 0; look < 2; ++look) {
    if (look > 0) RunFor(150);
    if (!AwaitIdle(window)) return ::testing::AssertionFailure() << what << ": the program does not settle";
    if (!holds()) {
      auto failure = ::testing::AssertionFailure()
                     << what << (look ? ": no longer so a moment later" : ": not so");
      if (seen) failure << "; seen: " << seen();
      return failure;
    }
  }
  return ::testing::AssertionSuccess();
}

std::string PixelDifference(const std::vector<COLORREF>& shown, const std::vector<COLORREF>& want,
                            int width) {
  if (shown.size() != want.size())
    return std::to_string(shown.size()) + " pixels instead of " + std::to_string(want.size());
  size_t n = 0, first = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != want[i] && n++ == 0) first = i;
  if (n == 0) return {};
  char text[96];
  std::snprintf(text, sizeof text, "%zu of %zu pixels differ, the first at (%d, %d): ", n, shown.size(),
                static_cast<int>(first % width), static_cast<int>(first / width));
  return text + ColourText(shown[first]) + " instead of " + ColourText(want[first]);
}

::testing::AssertionResult ShowsPixels(HWND window, const RECT& r, const std::vector<COLORREF>& want,
                                       DWORD timeout_ms) {
  std::vector<COLORREF> last;
  return Eventually([&] { return (last = Region(Capture(window), r)) == want; },
                    "the rectangle (" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
                        std::to_string(r.right) + ", " + std::to_string(r.bottom) +
                        ") shows the pixels wanted",
                    [&] { return PixelDifference(last, want, r.right - r.left); }, timeout_ms);
}

::testing::AssertionResult ShowsBitmap(HWND window, POINT at, TBitmap& bitmap, DWORD timeout_ms) {
  const Pixels want = Capture(bitmap);
  const RECT r{at.x, at.y, at.x + want.width, at.y + want.height};
  const Pixels shown = Capture(window);
  if (r.right > shown.width || r.bottom > shown.height)
    return ::testing::AssertionFailure() << "the picture does not fit the window at that point";
  return ShowsPixels(window, r, want.data, timeout_ms);
}

namespace {

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    ready = true;
  }
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void Put32(std::string& s, uint32_t v) {
  for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  Put32(out, Crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}

}  // namespace

void SavePng(const Pixels& px, const std::string& path) {
  // Uncompressed deflate blocks: large files, but no codec needed.
  std::string raw;
  for (int y = 0; y < px.height; ++y) {
    raw += '\0';
    for (int x = 0; x < px.width; ++x) {
      const COLORREF c = px.at(x, y);
      raw += static_cast<char>(GetRValue(c));
      raw += static_cast<char>(GetGValue(c));
      raw += static_cast<char>(GetBValue(c));
    }
  }
  std::string z = "\x78\x01";
  for (size_t pos = 0; pos < raw.size() || pos == 0;) {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    const bool last = pos + n >= raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, pos, n);
    pos += n;
    if (last) break;
  }
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);
  std::string header;
  Put32(header, static_cast<uint32_t>(px.width));
  Put32(header, static_cast<uint32_t>(px.height));
  header += std::string("\x08\x02\x00\x00\x00", 5);
  std::string out = "\x89PNG\r\n\x1a\n";
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", "");
  std::ofstream(path, std::ios::binary) << out;
}

void SavePng(HWND window, const std::string& path) {
  SavePng(Capture(window), path);
}

namespace {

int g_answered = 0;
std::vector<std::string> g_answered_texts;
// The boxes answered: one still there at the next tick (a loaded machine
// takes its time to close it) is not answered again.
std::vector<HWND> g_answered_boxes;
UINT_PTR g_answer_timer = 0;
DWORD g_answer_from = 0;

BOOL CALLBACK AnswerBox(HWND hwnd, LPARAM) {
  char cls[16] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  if (std::string(cls) == "#32770" && IsWindowVisible(hwnd) &&
      std::find(g_answered_boxes.begin(), g_answered_boxes.end(), hwnd) == g_answered_boxes.end()) {
    g_answered_boxes.push_back(hwnd);
    g_answered_texts.push_back(MessageBoxText(hwnd));
    PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
    ++g_answered;
  }
  return TRUE;
}

void CALLBACK AnswerTick(HWND, UINT, UINT_PTR, DWORD) {
  if (static_cast<LONG>(GetTickCount() - g_answer_from) >= 0)
    EnumThreadWindows(GetCurrentThreadId(), AnswerBox, 0);
}

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(DWORD delay_ms) {
  g_answered = 0;
  g_answered_texts.clear();
  g_answered_boxes.clear();
  g_answer_from = GetTickCount() + delay_ms;
  g_answer_timer = SetTimer(nullptr, 0, 50, AnswerTick);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
  KillTimer(nullptr, g_answer_timer);
}

int MessageBoxAnswerer::answered() const {
  return g_answered;
}

const std::vector<std::string>& MessageBoxAnswerer::texts() const {
  return g_answered_texts;
}

namespace {

// The control of that name (at any depth) with its rectangle in the form's
// client area: a control inside another is placed in that one's area.
bool FindPlaced(const layout::Node& parent, const std::string& name, POINT origin, RECT* out) {
  for (const layout::Node& child : parent.children) {
    const auto b = child.GetBounds();
    const POINT at{origin.x + (b ? b->left : 0), origin.y + (b ? b->top : 0)};
    if (child.name == name) {
      if (!b) throw layout::LayoutError(child.source, child.line, "the control " + name + " has no Bounds");
      *out = {at.x, at.y, at.x + b->width, at.y + b->height};
      return true;
    }
    if (FindPlaced(child, name, at, out)) return true;
  }
  return false;
}

}  // namespace

const layout::Node& Layouts::Form(const std::string& form) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (auto it = forms_.find(form); it != forms_.end()) return it->second;
  HMODULE module = LoadLibraryExA(exe_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HRSRC res = module ? FindResourceA(module, form.c_str(), "LAYOUT") : nullptr;
  HGLOBAL data = res ? LoadResource(module, res) : nullptr;
  const char* text = data ? static_cast<const char*>(LockResource(data)) : nullptr;
  if (!text) {
    if (module) FreeLibrary(module);
    throw layout::LayoutError(exe_, 0, "no stored layout " + form);
  }
  layout::Node root = layout::Parse(std::string_view(text, SizeofResource(module, res)), form);
  FreeLibrary(module);
  return forms_.emplace(form, std::move(root)).first->second;
}

RECT Layouts::Bounds(const std::string& form, const std::string& control) const {
  const layout::Node& root = Form(form);
  RECT r{};
  if (!FindPlaced(root, control, {0, 0}, &r))
    throw layout::LayoutError(root.source, root.line, "no control " + control + " in " + form);
  return r;
}

POINT Layouts::At(const std::string& form, const std::string& control) const {
  const RECT r = Bounds(form, control);
  return {r.left, r.top};
}

POINT Layouts::Centre(const std::string& form, const std::string& control) const {
  const RECT r = Bounds(form, control);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

int GdiObjectCount() {
  int n = 0;
  for (UINT_PTR index = 1; index <= 0xFFFF; ++index)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++n;
  return n;
}

std::string ExeDir() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s = path;
  return s.substr(0, s.find_last_of('\\') + 1);
}

std::string ColourText(COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(c));
  return text;
}

std::string TempPath(const std::string& name) {
  char tmp[MAX_PATH], full[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, tmp);
  GetFullPathNameA((std::string(tmp) + name).c_str(), MAX_PATH, full, nullptr);
  return full;
}

std::string TempFolder(const std::string& name) {
  const std::string folder = TempPath(name);
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

ProgramWithout::ProgramWithout(const std::string& exe, const std::string& library) {
  const size_t dot = exe.find_last_of('.');
  path_ = exe.substr(0, dot) + "_without_" + library + exe.substr(dot);
  CopyFileA(exe.c_str(), path_.c_str(), FALSE);
  key_ = "Software\\Wine\\AppDefaults\\" + path_.substr(path_.find_last_of("\\/") + 1);
  HKEY overrides = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, (key_ + "\\DllOverrides").c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                      &overrides, nullptr) == ERROR_SUCCESS) {
    RegSetValueExA(overrides, library.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);  // disabled
    RegCloseKey(overrides);
  }
}

ProgramWithout::~ProgramWithout() {
  RegDeleteTreeA(HKEY_CURRENT_USER, key_.c_str());
  DeleteFileA(path_.c_str());
}

Program::Program(const std::string& exe, const std::string& directory) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  std::string cmd = "\"" + exe + "\"";
  const std::string dir = directory.empty() ? exe.substr(0, exe.find_last_of('\\')) : directory;
  if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi_)) {
    pi_ = {};
    return;
  }
  // A box may be answered (by the test, or a user) before anyone asks for
  // the texts: look for boxes all the time.
  watcher_ = std::thread([this] {
    while (!stop_) {
      CollectMessages();
      Sleep(20);
    }
  });
}

Program::~Program() {
  stop_ = true;
  if (watcher_.joinable()) watcher_.join();
  if (pi_.hProcess) {
    if (Running()) {
      TerminateProcess(pi_.hProcess, 99);
      WaitForSingleObject(pi_.hProcess, 5000);
    }
    CloseHandle(pi_.hProcess);
    CloseHandle(pi_.hThread);
  }
}

bool Program::Running() const {
  return pi_.hProcess && WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT;
}

long Program::WaitForExit(DWORD timeout_ms) {
  if (!pi_.hProcess || WaitForSingleObject(pi_.hProcess, timeout_ms) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(pi_.hProcess, &code);
  return static_cast<long>(code);
}

std::string Program::Messages() const {
  if (pi_.hProcess) CollectMessages();
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_;
}

namespace {

struct FindState {
  DWORD pid;
  std::string cls, caption;
  bool hidden_too = false;
  HWND found = nullptr;
};

BOOL CALLBACK FindProc(HWND hwnd, LPARAM lp) {
  auto* st = reinterpret_cast<FindState*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != st->pid || (!st->hidden_too && !IsWindowVisible(hwnd))) return TRUE;
  char buf[256] = {};
  if (!st->cls.empty()) {
    GetClassNameA(hwnd, buf, sizeof buf);
    if (st->cls != buf) return TRUE;
  }
  if (!st->caption.empty()) {
    GetWindowTextA(hwnd, buf, sizeof buf);
    if (st->caption != buf) return TRUE;
  }
  st->found = hwnd;
  return FALSE;
}

}  // namespace

HWND Program::FindWindow(const std::string& window_class, const std::string& caption, bool hidden_too) const {
  FindState st{pi_.dwProcessId, window_class, caption, hidden_too};
  EnumWindows(FindProc, reinterpret_cast<LPARAM>(&st));
  return st.found;
}

HWND FindMessageBox(DWORD process_id) {
  FindState st{process_id, "#32770", {}};
  EnumWindows(FindProc, reinterpret_cast<LPARAM>(&st));
  return st.found;
}

namespace {

// The message box's text is its static control with the id 0xFFFF; a box
// made otherwise gets its first static with a text.
BOOL CALLBACK FirstStaticText(HWND child, LPARAM lp) {
  char cls[16] = {};
  GetClassNameA(child, cls, sizeof cls);
  if (lstrcmpiA(cls, "Static") != 0 || GetWindowTextLengthA(child) == 0) return TRUE;
  *reinterpret_cast<HWND*>(lp) = child;
  return FALSE;
}

struct BoxList {
  DWORD pid;
  std::vector<HWND> boxes;
};

BOOL CALLBACK ListBoxes(HWND hwnd, LPARAM lp) {
  auto* list = reinterpret_cast<BoxList*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  char cls[16] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  // A message box is a dialog with the box's text control; a file dialog is
  // a dialog too, but has none.
  if (pid == list->pid && IsWindowVisible(hwnd) && std::string(cls) == "#32770" && GetDlgItem(hwnd, 0xFFFF))
    list->boxes.push_back(hwnd);
  return TRUE;
}

}  // namespace

std::string MessageBoxText(HWND box) {
  HWND text = GetDlgItem(box, 0xFFFF);
  if (!text) EnumChildWindows(box, FirstStaticText, reinterpret_cast<LPARAM>(&text));
  if (!text) return {};
  std::string s(static_cast<size_t>(GetWindowTextLengthA(text)) + 1, '\0');
  s.resize(static_cast<size_t>(GetWindowTextA(text, s.data(), static_cast<int>(s.size()))));
  return s;
}

HWND AwaitMessageBox(DWORD process_id) {
  HWND box = nullptr;
  EXPECT_TRUE(Eventually([&] { return (box = FindMessageBox(process_id)) != nullptr; }, "a message box"));
  return box && Responds(box) ? box : nullptr;
}

void AnswerMessageBox(HWND box) {
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(Eventually([&] { return !IsWindow(box); }, "the message box closes"));
}

std::string AnsweredMessageBox(DWORD process_id) {
  const HWND box = AwaitMessageBox(process_id);
  if (!box) return "(no message box)";
  const std::string text = MessageBoxText(box);
  AnswerMessageBox(box);
  return text;
}

void Program::CollectMessages() const {
  BoxList list{pi_.dwProcessId, {}};
  EnumWindows(ListBoxes, reinterpret_cast<LPARAM>(&list));
  std::lock_guard<std::mutex> lock(mutex_);
  // A box that is gone frees its handle for a later one.
  std::erase_if(seen_boxes_, [](HWND h) { return !IsWindow(h); });
  for (HWND box : list.boxes) {
    if (std::find(seen_boxes_.begin(), seen_boxes_.end(), box) != seen_boxes_.end()) continue;
    const std::string text = MessageBoxText(box);
    if (text.empty()) continue;  // not filled in yet: the next look takes it
    seen_boxes_.push_back(box);
    messages_ += text + "\n";
  }
}

RECT TextBounds(HFONT font, const RECT& rect, const std::string& text, UINT format) {
  MemoryDC dc;
  ScopedSelect select(dc.get(), font);
  RECT r = rect;
  DrawTextA(dc.get(), text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
  return r;
}

}  // namespace testkit
