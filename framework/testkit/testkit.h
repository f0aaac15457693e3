// Test support for forms on the Wine desktop: real input, message pumping,
// timers that run for a while, pixels read back from windows, PNG
// screenshots, message boxes answered from the test, and programs started
// on a chosen desktop; controls found by name in the stored layouts that
// a program builds its forms from.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/gdi.h"
#include "framework/layout/layout.h"

class TBitmap;

namespace testkit {

// Handles every waiting message, repeatedly, until none is left.
void PumpUntilIdle();
// Handles messages (timer ticks included) for the given time.
void RunFor(DWORD ms);
// Handles messages until the condition holds or the time is up; true when it
// held. The default time is generous: a loaded machine may take seconds for
// what an idle one does at once, and only a failing check waits it out.
template <class F>
bool RunUntil(F condition, DWORD timeout_ms = 15000) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > timeout_ms) return false;
    RunFor(10);
  }
  return true;
}

// Real input through the system's input queue, at client coordinates of a
// window; each call pumps until the input has been handled. A click is a
// single click: one near the click before it waits until the system's
// double-click time has passed since that one's press.
void MoveMouse(HWND window, int x, int y);
inline void MoveMouse(HWND window, POINT p) {
  MoveMouse(window, p.x, p.y);
}
void Click(HWND window, int x, int y);
inline void Click(HWND window, POINT p) {
  Click(window, p.x, p.y);
}
// A click whose press bears the time stamp `press_time` (the system's
// millisecond count, as GetTickCount gives it) and its release one 10 ms
// later, sent at once: two such clicks whose stamps lie within the
// double-click time are a double click to the program, however long the
// test took between them, and two stamped further apart are two clicks.
void ClickStamped(HWND window, int x, int y, DWORD press_time);
// Waits until the double-click time has passed since the last press that a
// click sent (its stamp): a press sent now is no second press, wherever it
// lands.
void AwaitDoubleClickTime();
void PressKey(WORD vk);
// A key pressed while a modifier (VK_MENU, VK_CONTROL, VK_SHIFT) is held.
void PressKeyWith(WORD modifier, WORD vk);

// Client-area pixels of a window, as 0x00BBGGRR.
struct Pixels {
  int width = 0, height = 0;
  std::vector<COLORREF> data;
  COLORREF at(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
};
Pixels Capture(HWND window);
Pixels Capture(TBitmap& bitmap);
// The pixels of a rectangle of a picture, row after row.
std::vector<COLORREF> Region(const Pixels& pixels, const RECT& r);

// A 32-bit top-down DIB section, to draw on with GDI and read back (or fill)
// pixel by pixel.
class Dib {
 public:
  Dib(int width, int height);
  HBITMAP get() const { return bitmap_.get(); }
  // The pixels as 0x00BBGGRR, after the drawing so far has been finished.
  Pixels Read() const;
  // Sets every pixel from `colours` (row after row, width * height of them).
  void Write(const std::vector<COLORREF>& colours);

 private:
  int width_, height_;
  void* bits_ = nullptr;
  GdiObject<HBITMAP> bitmap_;
};
// What the drawing `draw` (in the coordinates of `before`) leaves of the
// rectangle when it is done over the picture `before`, row after row: an
// expected picture drawn with the system's own drawing.
std::vector<COLORREF> RenderedRegion(const Pixels& before, const RECT& r,
                                     const std::function<void(HDC)>& draw);
// The whole picture as the drawing `draw` leaves it over `before`.
Pixels Rendered(const Pixels& before, const std::function<void(HDC)>& draw);
// What the screen shows of a window's client area (or, with `frame`, of the
// whole window with its caption and border): the desktop's pixels there,
// read through the screen's own device context. The window may belong to
// another process.
Pixels CaptureScreenOf(HWND window, bool frame = false);
COLORREF PixelAt(HWND window, int x, int y);
// True when the window's region at (x, y) shows exactly the bitmap.
bool RegionShows(HWND window, int x, int y, TBitmap& bitmap);
inline bool RegionShows(HWND window, POINT at, TBitmap& bitmap) {
  return RegionShows(window, at.x, at.y, bitmap);
}
// Writes a PNG file of the window's client area (or of pixels).
void SavePng(const Pixels& pixels, const std::string& path);
void SavePng(HWND window, const std::string& path);

// Answers every message box of this process that appears while it lives
// (presses its default button), on a timer that also runs inside the box's
// own loop.
class MessageBoxAnswerer {
 public:
  // Answers only boxes that appear after `delay_ms`, so that a test can
  // first do its own work inside a box and still never hang.
  explicit MessageBoxAnswerer(DWORD delay_ms = 0);
  ~MessageBoxAnswerer();
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;
  int answered() const;
};
// The message box of a process (by id) on a desktop, or null.
HWND FindMessageBox(DWORD process_id, const std::string& desktop = "Default");
// The text of a message box, read from the box itself (its static control),
// in the ANSI code page; the box may belong to another process.
std::string MessageBoxText(HWND box);

// Waits until the thread of a window (of any process) has finished what it
// is doing and asks for its next message: a screen that was just shown has
// then drawn itself, instead of showing the picture it had when last hidden.
bool Settled(HWND window, DWORD timeout_ms = 10000);
// Waits until the thread of a window has taken the input sent to it so far:
// a message sent to a thread is answered before the input still waiting for
// it, and each further answer comes only at the thread's next look at its
// messages, after one more input message at least; `messages` answers after
// the first cover that many (a click is two, a move one).
bool Handled(HWND window, int messages, DWORD timeout_ms = 10000);

// A program started by a test: its own process, on a desktop of the test's
// choice ("Default", or "Small" on the small screen of a test run). While it
// lives, its message boxes are watched and their texts collected.
class Program {
 public:
  // `directory`: its current folder (the program's own folder when empty).
  Program(const std::string& exe, const std::string& desktop = "Default", const std::string& directory = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  DWORD id() const { return pi_.dwProcessId; }
  HANDLE process() const { return pi_.hProcess; }
  bool Running() const;
  // Waits for the end of the process; its exit code, or -1 at the time-out.
  long WaitForExit(DWORD timeout_ms);
  // The texts the program showed in message boxes so far, one a line, in
  // the order they appeared.
  std::string Messages() const;
  // A visible top-level window of the process on its desktop with that
  // class (or any class when empty) and, if given, that caption; with
  // `hidden_too`, also one that is not shown (a screen made at start-up and
  // shown later), so that a test can watch it from before it appears.
  HWND FindWindow(const std::string& window_class = {}, const std::string& caption = {},
                  bool hidden_too = false) const;

 private:
  // Notes the text of every message box of the process not seen before.
  void CollectMessages() const;
  PROCESS_INFORMATION pi_{};
  std::string desktop_;
  mutable std::mutex mutex_;
  mutable std::string messages_;
  mutable std::vector<HWND> seen_boxes_;
  std::atomic<bool> stop_{false};
  std::thread watcher_;
};

// A copy of a program, beside it under a name of its own, that runs without
// a system library ("ddraw"): Wine's overrides for that program's name
// disable the library, as on a system that lacks it. The copy and its
// overrides go with the holder.
class ProgramWithout {
 public:
  ProgramWithout(const std::string& exe, const std::string& library);
  ~ProgramWithout();
  ProgramWithout(const ProgramWithout&) = delete;
  ProgramWithout& operator=(const ProgramWithout&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_, key_;
};

// The rectangle that the system's text drawing gives `text` in `font` when
// laid out in `rect` with `format` (DT_CALCRECT is added): the check that a
// text fits the place a screen draws it in, with the screen's own font.
RECT TextBounds(HFONT font, const RECT& rect, const std::string& text, UINT format);

// The stored layouts of a program, read from the LAYOUT resources of its
// executable with the reader the program builds its forms with: a test
// finds a control's place by its form's and its own name, so that a layout
// edit moves the program and its test together. A form or control that the
// layouts lack is an error (layout::LayoutError) naming it.
class Layouts {
 public:
  explicit Layouts(std::string exe) : exe_(std::move(exe)) {}
  const layout::Node& Form(const std::string& form) const;
  // The control's rectangle in the client area of its form's window.
  RECT Bounds(const std::string& form, const std::string& control) const;
  // Its top left corner: where a picture over the control is drawn.
  POINT At(const std::string& form, const std::string& control) const;
  // Its middle: where a click or the pointer takes the control.
  POINT Centre(const std::string& form, const std::string& control) const;

 private:
  std::string exe_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, layout::Node> forms_;
};

// The folder of the running test executable, with a trailing backslash.
std::string ExeDir();

}  // namespace testkit
