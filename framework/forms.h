// Forms with stored layouts, their controls, timers and the application.
//
// A form class names its stored layout (a LAYOUT resource of the program,
// see framework/layout/layout.h); creating the form builds the controls of
// the layout and binds their events to the handlers that the class
// publishes by name:
//
//   class TMy_screen : public TForm {
//    public:
//     explicit TMy_screen(TComponent* owner) : TForm(owner, "TMy_screen") {
//       Publish("FormCreate", &TMy_screen::FormCreate);
//       Publish("Image1Click", &TMy_screen::Image1Click);
//       Load();   // builds the layout, binds the events, runs OnCreate
//     }
//     TImage* Image1 = Find<TImage>("Image1");   // after Load()
//   };
#pragma once

#include "framework/classes.h"
#include "framework/graphics.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace layout {
struct Node;
}

class TForm;

// A left press on a control and the release that makes it a click. The
// second press of a double click (the system's, or one on a form that the
// first click showed, see TApplication::NoteClick) starts no click.
class MousePress {
 public:
  // A press on `form` at screen point `at`; `system_double` when the system
  // made it the second of a double click. True when it is a second press.
  bool Down(const TForm* form, POINT at, bool system_double);
  // The release, over the control pressed or not: true when it ends a
  // click, which the application then notes.
  bool Up(bool over_pressed);

 private:
  bool pressing_ = false;
  DWORD time_ = 0;
  POINT at_{};
};

enum TCursor { crDefault = 0, crArrow = -2, crHandPoint = -21, crIBeam = -4, crHourGlass = -11 };

// Anything placed on a form at a position.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  Property<int> Left{[this] { return bounds_.left; },
                     [this](int v) { SetBounds(v, bounds_.top, Width, Height); }};
  Property<int> Top{[this] { return bounds_.top; },
                    [this](int v) { SetBounds(bounds_.left, v, Width, Height); }};
  Property<int> Width{[this] { return bounds_.Width(); },
                      [this](int v) { SetBounds(bounds_.left, bounds_.top, v, Height); }};
  Property<int> Height{[this] { return bounds_.Height(); },
                       [this](int v) { SetBounds(bounds_.left, bounds_.top, Width, v); }};
  Property<bool> Visible{[this] { return visible_; }, [this](bool v) { SetVisible(v); }};
  TCursor Cursor = crDefault;
  // A press and a release over the control; the second press of a double
  // click is OnDblClick instead, and its release clicks nothing.
  TNotifyEvent OnClick, OnDblClick;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseDown, OnMouseUp;

  TForm* Form() const { return form_; }
  const TRect& BoundsRect() const { return bounds_; }
  virtual void SetBounds(int left, int top, int width, int height);
  void Click() {
    if (OnClick) OnClick(this);
  }
  void DblClick() {
    if (OnDblClick) OnDblClick(this);
  }
  // Reads the properties of its layout item; controls add their own.
  virtual void ApplyLayout(const layout::Node& node);

 protected:
  virtual void SetVisible(bool v);
  TRect bounds_;
  bool visible_ = true;
  TForm* form_ = nullptr;
  friend class TForm;
};

// A control without a window of its own, painted by its form in layout
// order: a picture, a hot spot, or (with no picture) a canvas of its size.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* AOwner);
  TPicture Picture;
  bool AutoSize = false;
  bool Transparent = false;
  // The image's own canvas; an image without a picture gets a new bitmap of
  // its size to draw on.
  TCanvas* Canvas();
  // Repaints this image's part of the form.
  void Invalidate();
  void Paint(HDC dc);
  void ApplyLayout(const layout::Node& node) override;
  // Call after changing Picture: sizes an auto-size image and repaints.
  void PictureChanged();

 protected:
  // Showing or hiding an image repaints its part of the form.
  void SetVisible(bool v) override;
};

// A control with a window of its own (the real Win32 controls).
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;
  HWND Handle() const { return hwnd_; }
  void SetBounds(int left, int top, int width, int height) override;
  TKeyEvent OnKeyDown, OnKeyUp;
  TKeyPressEvent OnKeyPress;
  void SetFocus();
  // Messages of the window, before the control's default handling.
  virtual bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  // WM_COMMAND, WM_NOTIFY, WM_HSCROLL and WM_CTLCOLOR* that the control
  // sent its form, handed back to it; true when handled.
  virtual bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) { return false; }
  TNotifyEvent OnChange;

 protected:
  void SetVisible(bool v) override;
  void Attach(HWND hwnd);  // subclasses the window so HandleMessage sees it
  HWND hwnd_ = nullptr;
  WNDPROC old_proc_ = nullptr;
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);
};

// Makes the windowed control of a layout kind ("panel", "button", ...), or
// returns null for a kind it does not know. The control creates its window
// in ApplyLayout, on its form.
TWinControl* CreateStdControl(const std::string& kind, TComponent* owner);
// Makes the component of a layout kind that is not a control (the file
// dialog "opendialog") with its properties applied, or returns null.
TComponent* CreateStdComponent(const layout::Node& node, TComponent* owner);

// A timer of the user-interface thread.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  // Setting an interval restarts the period from now; enabling a running
  // timer changes nothing.
  Property<unsigned> Interval{[this] { return interval_; }, [this](unsigned v) { SetInterval(v); }};
  Property<bool> Enabled{[this] { return enabled_; }, [this](bool v) { SetEnabled(v); }};
  TNotifyEvent OnTimer;
  void ApplyLayout(const layout::Node& node);

 private:
  void SetInterval(unsigned v);
  void SetEnabled(bool v);
  void Update();
  // Stops the window timer; a tick of it that the queue still holds is
  // dropped when it comes.
  void Kill();
  unsigned interval_ = 1000;
  bool enabled_ = true;
  UINT_PTR id_ = 0;  // the window timer's id while it runs, else 0
};

// One message as a form's Dispatch sees it.
struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// A top-level window built from its stored layout.
class TForm : public TWinControl {
 public:
  // `layout_name`: the LAYOUT resource holding the form's stored layout.
  TForm(TComponent* AOwner, std::string layout_name);
  ~TForm() override;

  // Builds the controls of the stored layout, binds the published
  // handlers and runs OnCreate.
  void Load();
  void SetBounds(int left, int top, int width, int height) override;

  std::string Caption;
  TColor Color = clBtnFace;
  TBorderStyle BorderStyle = bsSizeable;
  TFormStyle FormStyle = fsNormal;
  TPosition Position = poDesigned;
  TWindowState WindowState = wsNormal;
  bool AutoSize = false;
  bool DoubleBuffered = false;
  int ModalResult = mrNone;
  Property<int> ClientWidth{[this] { return client_w_; }, [this](int v) { SetClientSize(v, client_h_); }};
  Property<int> ClientHeight{[this] { return client_h_; }, [this](int v) { SetClientSize(client_w_, v); }};

  TNotifyEvent OnCreate, OnShow, OnActivate, OnPaint;
  TCloseEvent OnClose;

  // Transient drawing straight onto the window; gone at the next repaint.
  // Each use starts from the canvas's defaults (opaque, black on white), as
  // a freshly made canvas would: what one routine set does not leak into
  // the next.
  TCanvas* Canvas();

  void Show();
  // Shows the form and runs a loop of its own until the form closes; the
  // other forms take no input meanwhile. An exception that a handler lets
  // out ends the showing as a close would (the other forms take input
  // again, the form is hidden) and leaves ShowModal.
  int ShowModal();
  void Close();
  void Hide();
  // Repaints background, pictures and controls at once, wiping whatever was
  // drawn on the canvas.
  void Refresh();
  // Repaints these parts of the form at once, wiping what was drawn on the
  // canvas inside them; what was drawn elsewhere stays.
  void Refresh(std::span<const RECT> areas);
  bool Showing() const { return hwnd_ && IsWindowVisible(hwnd_); }
  // How many times the window has been painted: what was drawn on the
  // canvas before the count last changed may be gone.
  unsigned PaintCount() const { return paints_; }
  bool Modal() const { return modal_; }

  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }
  // The topmost visible image under a client point, or null.
  TImage* ImageAt(int x, int y) const;
  // A move where the pointer stands, when that is over the form: after a
  // repaint that wiped what the last move drew (a lit button), the control
  // under the pointer draws it again.
  void MoveAtPointer();
  const std::vector<TImage*>& Images() const { return images_; }

  // Every message of the window passes here; a form may route one to its
  // own handler and pass the rest to the inherited dispatch.
  virtual void Dispatch(TMessage& Message);

 protected:
  // Makes a published handler available to the layout under its name.
  // A handler made of a function, for handlers that differ only by a number.
  // (Defined in forms.cpp, one for each kind of event: the table of handlers
  // is not instantiated again in every source that publishes one.)
  void PublishHandler(const std::string& name, TNotifyEvent f);
  void PublishHandler(const std::string& name, TMouseMoveEvent f);
  void PublishHandler(const std::string& name, TCloseEvent f);
  void PublishHandler(const std::string& name, TKeyEvent f);
  void PublishHandler(const std::string& name, TKeyPressEvent f);
  void PublishHandler(const std::string& name, TMouseEvent f);
  template <class F, class... Args>
  void Publish(const std::string& name, void (F::*method)(Args...)) {
    F* self = static_cast<F*>(this);
    PublishHandler(name, std::function<void(Args...)>([self, method](Args... a) { (self->*method)(a...); }));
  }

 private:
  using Handler =
      std::variant<std::function<void(TObject*)>, std::function<void(TObject*, TShiftState, int, int)>,
                   std::function<void(TObject*, TCloseAction&)>,
                   std::function<void(TObject*, WORD&, TShiftState)>, std::function<void(TObject*, char&)>,
                   std::function<void(TObject*, TMouseButton, TShiftState, int, int)>>;
  template <class E>
  void Bind(E& event, const layout::Node& node, const char* key);
  void BuildControls(const layout::Node& node, TComponent* parent_owner);
  void ApplyFormLayout(const layout::Node& node);
  void CreateHandle();
  // Moves a window with a border that would reach past the edges of its
  // monitor's work area (a designed or centred place on a small desktop)
  // just inside it, so that all of it can be reached.
  void KeepOnDesktop();
  void SetClientSize(int w, int h);
  void PaintAll(HDC dc, const RECT& area);
  void MouseEvent(UINT msg, WPARAM wp, LPARAM lp);
  bool SetCursorFor(LPARAM lp);
  void Activated();
  LRESULT DefaultHandler(TMessage& m);
  static LRESULT CALLBACK FormProc(HWND, UINT, WPARAM, LPARAM);

  std::string layout_name_;
  std::map<std::string, Handler> handlers_;
  std::vector<TImage*> images_;  // layout order: later ones lie on top
  int client_w_ = 0, client_h_ = 0;
  TCanvas canvas_;
  HDC own_dc_ = nullptr;
  unsigned paints_ = 0;
  bool modal_ = false;
  // The press that a release over the same image (or the form) makes a click.
  MousePress press_;
  TImage* pressed_ = nullptr;
  // The application's click count when the form was last shown.
  unsigned shown_at_click_ = 0;
  friend class TApplication;
  friend class TImage;
};

// The application: its title, its forms, its message loop.
class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;
  void Initialize();
  // The title set, or else the program file's name without its extension.
  std::string Title() const;
  void SetTitle(const std::string& t);
  // Creates a form; the first one becomes the main form.
  template <class T>
  void CreateForm(T*& variable) {
    variable = new T(this);
    if (!main_form_) main_form_ = variable;
  }
  TForm* MainForm() const { return main_form_; }
  // Shows the main form and runs the message loop until Terminate. An
  // exception that a handler lets out ends the loop and leaves Run.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles the messages waiting now.
  void ProcessMessages();
  // All forms to the task bar, and back.
  void Minimize();
  void Restore();
  bool Minimized() const { return minimized_; }
  TNotifyEvent OnRestore;
  // A minimise asked for from outside the program: its task-bar button, the
  // system's keys, or the system's minimise sent to any of its forms.
  // Unbound, the application minimises; a program that has a way of its own
  // to minimise binds it here, and it calls Minimize itself.
  TNotifyEvent OnMinimizeRequest;
  // The form whose modal showing runs innermost, or null.
  TForm* ModalForm() const { return modal_forms_.empty() ? nullptr : modal_forms_.back(); }

  // The mouse routing notes each click as it fires it (its press's time and
  // screen point). A form that the click shows takes a press within the
  // system's double-click time and rectangle of that press for the second
  // press of a double click: the user pressed twice, and the first click
  // put the form under the second.
  void NoteClick(DWORD press_time, POINT press_at);
  // True, once, when a press on `form` at that time and screen point is
  // such a second press.
  bool SecondPressOnShownForm(const TForm& form, DWORD time, POINT at);
  // The standard message box for an exception that reached the entry: over
  // every window, the text broken into lines as ShowMessage breaks it.
  void ShowException(const std::exception& e);
  HWND Handle() const { return hwnd_; }
  TForm* ActiveForm() const { return active_form_; }

  // Forms of the application, in creation order.
  std::vector<TForm*> Forms() const;

 private:
  static LRESULT CALLBACK AppProc(HWND, UINT, WPARAM, LPARAM);
  // The system's minimise, restore and maximise (WM_SYSCOMMAND) to the
  // application's window or to one of its forms: true when handled here, as
  // the program's, false when the window's default handling is meant.
  bool WindowCommand(HWND window, WPARAM command);
  std::string title_;
  HWND hwnd_ = nullptr;
  TForm* main_form_ = nullptr;
  TForm* active_form_ = nullptr;
  bool terminated_ = false;
  bool minimized_ = false;
  std::vector<HWND> hidden_by_minimize_;
  std::vector<TForm*> modal_forms_;
  unsigned clicks_ = 0;
  DWORD click_time_ = 0;
  POINT click_at_{};
  bool click_pending_ = false;
  friend class TForm;
};

extern TApplication* Application;

// A program's run from its entry: a new application, titled `title` (null:
// untitled), `create_forms` making its forms (the first one made is the main
// form), then the message loop until the program ends. An exception that
// reaches here (from the making of the forms, or from a handler, which ends
// the loop) is shown in the standard box. The application is deleted at
// the end, and with it every form that it still owns. Returns 0, the
// programs' exit code however their run ends: a failure, an exception
// included, is told to the user in a box, never by the exit code.
int RunApplication(const char* title, const std::function<void(TApplication* application)>& create_forms);

// The same for a program of one main form, made into `main_form`.
template <class T>
int RunApplication(const char* title, T*& main_form) {
  return RunApplication(title,
                        [&main_form](TApplication* application) { application->CreateForm(main_form); });
}

// A form's control found by name at first use, so that a screen can write
// `Image1->Picture` for the control that its stored layout made.
template <class T>
class Control {
 public:
  Control(const TForm* form, const char* name) : form_(form), name_(name) {}
  T* get() const {
    if (!ptr_) {
      ptr_ = form_->template Find<T>(name_);
      if (!ptr_) throw Exception(std::string("The layout has no control ") + name_);
    }
    return ptr_;
  }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  const TForm* form_;
  const char* name_;
  mutable T* ptr_ = nullptr;
};

// Size of the desktop in pixels.
struct TScreen {
  int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
  int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
};
extern TScreen* Screen;

// Hands a message that a loop took from the queue to its window (with the
// keys' characters made). A handler's exception cannot cross the system's
// frames between the loop and the window procedure: the procedure catches
// it, and it is thrown again here, once the system has returned. Every loop
// that dispatches messages does it through this.
void DispatchTaken(const MSG& msg);

// Blocks the program's thread for `ms` milliseconds, after letting the
// screen show what was drawn just before: a pause that users see as a still
// picture, not a stale or blank one (some systems show drawing only once the
// thread next looks at its messages).
void SleepShowing(DWORD ms);

// A modal message box with the application's title that waits for the user.
void ShowMessage(const std::string& text);
// The text as ShowMessage puts it into the box, which can show it whole: a
// line break in every run without a blank (a long path) wider than half the
// screen's work area in the font of message boxes.
std::string MessageBoxLines(const std::string& text);

// The module whose resources the forms and pictures come from.
HINSTANCE HInstance();
