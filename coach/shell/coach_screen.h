// What every sub-screen of the course shares: the Back, minimise and close
// buttons and their part in the section loop, the clock timer and
// StopTimers, the repaint on window activation and the Back button's face.
// Each screen is a class of its own that states its values (its role below)
// and adds what is its own.
#pragma once

#include <functional>
#include <memory>

#include "framework/forms.h"
#include "coach/shell/hover_highlight.h"
#include "shared/clock.h"
#include "coach/shell/screens.h"

// The colour of the course's pages: the paper that the theory, the reading
// tests and the exercises' texts stand on.
inline constexpr COLORREF kPageColour = RGB(243, 239, 167);

// How a screen takes part in its section and what its timers are.
// A screen names only the fields in which it differs from these defaults.
struct ScreenRole {
  int resume_code = resume_code::kNone;   // set by MinimalizujClick (kNone: no handler)
  TForm* (*parent)() = nullptr;           // Back shows this screen; null: Back leaves the section
  bool back_sets_idle = false;            // Back also sets Idle
  bool has_resume_flag = false;           // MinimalizujClick sets ResumeFlag
  bool repaint_on_activate = false;       // WM_ACTIVATE goes to WMActivate alone
  bool close_stops_timers = true;         // OnClose = FormClose = StopTimers
  bool zamknij_stops_timers = true;       // Zamknij runs StopTimers before the shutdown
  bool load_failure_stops_timers = true;  // a picture that fails to load: StopTimers first
};

class TCoachScreen : public TForm {
 public:
  TCoachScreen(TComponent* AOwner, const char* layout_name, ScreenRole role);

  // Published handlers of the common frame. FormCreate places the screen,
  // turns on double buffering, makes the screen's own pictures, rectangles
  // and fonts (CreateScreen) and then paints the Back button.
  void FormCreate(TObject* Sender);
  virtual void FormActivate(TObject* Sender) {}
  // StopTimers, on the screens whose role says so.
  virtual void FormClose(TObject* Sender, TCloseAction& Action);
  virtual void BackClick(TObject* Sender);
  virtual void MinimalizujClick(TObject* Sender);
  virtual void ZamknijClick(TObject* Sender);
  virtual void Timer1Timer(TObject* Sender) { ClockTick(*this); }
  virtual void Timer2Timer(TObject* Sender) { ClockTick(*this); }
  virtual void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {}
  // Disables the screen's timers.
  virtual void StopTimers();
  // The repaint on activation, on screens whose role asks for it.
  virtual void WMActivate(TMessage& Message) {}
  // WM_ACTIVATE goes to WMActivate alone where the role says so; WM_CLOSE
  // (Alt+F4, or closing from the task bar) ends the program as Zamknij does.
  void Dispatch(TMessage& Message) override;

  int ResumeFlag = 0;
  int Idle = 0;

 protected:
  // The screen's own bitmaps, rectangles, fonts and tables.
  virtual void CreateScreen() {}
  // The Back button's face: the "wstecz" picture as the brush pattern.
  void PaintBackButton();
  // Loads a picture of the screen, or ends the program as every screen does.
  std::unique_ptr<TBitmap> LoadScreenBitmap(const char* name);
  void Timer(const char* name, bool enabled);
  // After a repaint that drew the screen's buttons normal: the hover
  // forgets what it lit, and the button under the pointer is lit again.
  void HoverAnew(HoverHighlight& hover) {
    hover.Reset();
    MoveAtPointer();
  }
  // Publishes the Click and MouseMove handlers of a choice shown as an icon
  // with its label: a click on either calls `click`, a move over either
  // calls `move`.
  void PublishChoice(const std::string& icon, const std::string& label, std::function<void()> click,
                     std::function<void()> move);
  // Draws `text` (its first `length` characters; -1: up to its end) in `r`.
  static void DrawIn(HDC dc, const char* text, RECT r, UINT format = DT_WORDBREAK, int length = -1);
  // Builds the form; a screen calls it at the end of its constructor, after
  // publishing its own handlers.
  void LoadScreen();

  ScreenRole role_;
  Control<TImage> Back{this, "Back"};
};
