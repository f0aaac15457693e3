// Test support for forms on the Wine desktop: real input confirmed handled,
// message pumping, timers that run for a while, pixels read back from
// windows and screen checks that wait, PNG screenshots, message boxes
// answered from the test, and programs started by a test; controls found
// by name in the stored layouts that a program builds its forms from.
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

#include <gtest/gtest.h>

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
// window, each event stamped (see framework/input_receipt.h): every call
// returns once the window's program has handled the input and found nothing
// more waiting, so that a test looks only at what the input did. Input that
// the program does not handle within the ceiling (or that would reach
// another program's window) fails the test with a message that says so;
// the call then returns false. A click is a single click: one near the
// click before it waits until the system's double-click time has passed
// since that one's press.
bool MoveMouse(HWND window, int x, int y);
inline bool MoveMouse(HWND window, POINT p) {
  return MoveMouse(window, p.x, p.y);
}
bool Click(HWND window, int x, int y);
inline bool Click(HWND window, POINT p) {
  return Click(window, p.x, p.y);
}
// A click whose press bears the time stamp `press_time` (the system's
// millisecond count, as GetTickCount gives it) and its release one 10 ms
// later: two such clicks whose stamps lie within the double-click time are
// a double click to the program, however long the test took between them,
// and two stamped further apart are two clicks.
bool ClickStamped(HWND window, int x, int y, DWORD press_time);
// A press at `from` and its release at `to`, each handled before the call
// goes on, as a click's are: a drag with the left button.
bool Drag(HWND window, POINT from, POINT to);
// A click's move, press and release sent at once, nothing awaited: for a
// test that holds the program's thread itself (it suspends it, to own the
// clock) and learns by other means when the click was handled.
void SendClick(HWND window, POINT p);
// Waits until the double-click time has passed since the last press that a
// click sent (its stamp): a press sent now is no second press, wherever it
// lands.
void AwaitDoubleClickTime();
// A key pressed and released, and one pressed while a modifier (VK_MENU,
// VK_CONTROL, VK_SHIFT) is held: keys go to the focus, which must be in the
// foreground window, and that must belong to the program of `window`.
bool PressKey(HWND window, WORD vk);
bool PressKeyWith(HWND window, WORD modifier, WORD vk);
// Waits until the program of a window (of any process, this one too) has
// handled every message posted to it so far and found nothing more
// waiting: a screen just shown has then drawn itself. False when the window
// is gone, or (a failure of the test) when the program stays busy.
bool AwaitIdle(HWND window);
// Whether the thread of a window answers a message sent to it: the window's
// thread is alive and not stuck. It proves nothing about input or posted
// messages (a thread answers sent messages first); for windows of the
// system's own dialogs, whose loops give no receipts.
bool Responds(HWND window, DWORD timeout_ms = 10000);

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

// Screen checks that wait, for EXPECT_TRUE and ASSERT_TRUE: each looks
// again and again (handling this thread's messages between looks) until
// what it wants holds or a generous ceiling passes, and then reports what it
// saw last. Only a failing check waits the ceiling out.
constexpr DWORD kCheckTimeoutMs = 10000;
// `holds` becomes true; a failure names `what` and, when given, what
// `seen` says of the last look.
::testing::AssertionResult Eventually(const std::function<bool()>& holds, const std::string& what,
                                      const std::function<std::string()>& seen = {},
                                      DWORD timeout_ms = kCheckTimeoutMs);
// `holds` is true, and still true a moment later, once the program of
// `window` has handled all it was given: for what must not change, appear
// or go.
::testing::AssertionResult Steadily(HWND window, const std::function<bool()>& holds, const std::string& what,
                                    const std::function<std::string()>& seen = {});
// How `shown` differs from `want` (row after row, `width` a row): how many
// pixels, and the first of them; empty when they agree.
std::string PixelDifference(const std::vector<COLORREF>& shown, const std::vector<COLORREF>& want, int width);
// The rectangle of the window shows exactly these pixels, row after row.
::testing::AssertionResult ShowsPixels(HWND window, const RECT& r, const std::vector<COLORREF>& want,
                                       DWORD timeout_ms = kCheckTimeoutMs);
// The window shows the bitmap with its top left corner at `at`.
::testing::AssertionResult ShowsBitmap(HWND window, POINT at, TBitmap& bitmap,
                                       DWORD timeout_ms = kCheckTimeoutMs);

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
  // The texts of the boxes answered, in the order they came.
  const std::vector<std::string>& texts() const;
};
// The message box of a process (by id), or null.
HWND FindMessageBox(DWORD process_id);
// The text of a message box, read from the box itself (its static control),
// in the ANSI code page; the box may belong to another process.
std::string MessageBoxText(HWND box);
// The message box that a process shows, once the process waits in it; null
// (a failure of the test) when none comes.
HWND AwaitMessageBox(DWORD process_id);
// Presses the box's default button and waits until the box is gone.
void AnswerMessageBox(HWND box);
// The text of the message box that a process shows, answered: the box is
// gone when this returns. "(no message box)" when none comes.
std::string AnsweredMessageBox(DWORD process_id);

// A program started by a test: its own process, on the test's desktop.
// While it lives, its message boxes are watched and their texts collected.
class Program {
 public:
  // `directory`: its current folder (the program's own folder when empty).
  explicit Program(const std::string& exe, const std::string& directory = {});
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
  // A visible top-level window of the process with that
  // class (or any class when empty) and, if given, that caption; with
  // `hidden_too`, also one that is not shown (a screen made at start-up and
  // shown later), so that a test can watch it from before it appears.
  HWND FindWindow(const std::string& window_class = {}, const std::string& caption = {},
                  bool hidden_too = false) const;

 private:
  // Notes the text of every message box of the process not seen before.
  void CollectMessages() const;
  PROCESS_INFORMATION pi_{};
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

// How many GDI objects this process holds (stock objects too): counted in
// the system's handle table, since GetGuiResources gives 0 under Wine. A
// handle's low word is its index in the table, and the system takes the
// index alone for the handle of the object there.
int GdiObjectCount();

// A colour as the kit's messages write it: six hexadecimal digits, blue
// first (the COLORREF's own order).
std::string ColourText(COLORREF c);

// The folder of the running test executable, with a trailing backslash.
std::string ExeDir();

// The full path of `name` in the system's temporary folder (the form in
// which a program names it).
std::string TempPath(const std::string& name);
// The same for a folder, made if it is not there.
std::string TempFolder(const std::string& name);

}  // namespace testkit
