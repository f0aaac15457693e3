#include "framework/forms.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <unordered_map>

#include "framework/gdi.h"
#include "framework/input_receipt.h"
#include "framework/layout/layout.h"
#include "framework/layout_values.h"
#include "framework/trace.h"

TApplication* Application = nullptr;
static TScreen screen_instance;
TScreen* Screen = &screen_instance;

namespace {

constexpr char kFormClass[] = "LumetraForm";
constexpr char kAppClass[] = "LumetraApplication";
constexpr char kTimerClass[] = "LumetraTimers";
constexpr char kControlProp[] = "LumetraControl";

HWND TimerWindow();

// What a handler threw, caught in the window procedure that called it: an
// exception cannot cross the system's frames between a loop and a window
// procedure (on the 32-bit build it would end the process there without a
// word), so it waits here until the loop has the system's call behind it.
// The first one is kept: what a program does after it has gone wrong says
// less than the cause.
std::exception_ptr handler_exception;

void RethrowHandlerException() {
  if (handler_exception) std::rethrow_exception(std::exchange(handler_exception, nullptr));
}

// A window procedure of ours, called through the system: whatever its
// handlers throw is kept for the loop instead of unwinding the system's frames.
template <WNDPROC Proc>
LRESULT CALLBACK Guarded(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  try {
    return Proc(hwnd, msg, wp, lp);
  } catch (...) {
    if (!handler_exception) handler_exception = std::current_exception();
    return 0;
  }
}

// A refusal of the system to make what the library needs: every form, timer
// or picture would silently be dead without it, so the program ends at once
// with the message (the entry shows it).
[[noreturn]] void Refused(const std::string& what) {
  throw Exception("Cannot " + what + " (system error " + std::to_string(GetLastError()) + ")");
}

// Registers a window class of ours; one that this program registered before
// (an application made again) is taken as it is.
void RegisterWindowClass(const WNDCLASSA& wc) {
  if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    Refused(std::string("register the window class ") + wc.lpszClassName);
}

std::string LoadLayoutText(const std::string& name) {
  HRSRC res = FindResourceA(HInstance(), name.c_str(), "LAYOUT");
  HGLOBAL mem = res ? LoadResource(HInstance(), res) : nullptr;
  const char* data = mem ? static_cast<const char*>(LockResource(mem)) : nullptr;
  if (!data) throw Exception("Stored layout " + name + " not found");
  return std::string(data, SizeofResource(HInstance(), res));
}

TShiftState ShiftFromKeys(WPARAM keys) {
  TShiftState s = 0;
  if (keys & MK_SHIFT) s |= ssShift;
  if (keys & MK_CONTROL) s |= ssCtrl;
  if (keys & MK_LBUTTON) s |= ssLeft;
  if (keys & MK_RBUTTON) s |= ssRight;
  if (keys & MK_MBUTTON) s |= ssMiddle;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

// The next message for a loop of ours, waited for when none is waiting (the
// thread has then handled all it took, which its receipt notes); false for
// WM_QUIT, whose code is then in msg.wParam.
bool TakeMessage(MSG& msg) {
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    input_receipt::Idle();
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) return false;
  }
  if (msg.message == WM_QUIT) return false;
  input_receipt::Took(msg);
  return true;
}

TShiftState KeyShift() {
  TShiftState s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

}  // namespace

void DispatchTaken(const MSG& msg) {
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  RethrowHandlerException();
}

HINSTANCE HInstance() {
  return GetModuleHandleA(nullptr);
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  for (TComponent* o = AOwner; o && !form_; o = o->Owner()) form_ = dynamic_cast<TForm*>(o);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  bounds_ = TRect(left, top, left + width, top + height);
}

void TControl::SetVisible(bool v) {
  visible_ = v;
}

void TControl::ApplyLayout(const layout::Node& node) {
  if (auto b = node.GetBounds()) SetBounds(b->left, b->top, b->width, b->height);
  Cursor = LayoutEnum<TCursor>(node, "Cursor", Cursor,
                               {{"crDefault", crDefault},
                                {"crArrow", crArrow},
                                {"crHandPoint", crHandPoint},
                                {"crIBeam", crIBeam},
                                {"crHourGlass", crHourGlass}});
  visible_ = node.GetBool("Visible", visible_);
}

// -------------------------------------------------------------- MousePress

bool MousePress::Down(const TForm* form, POINT at, bool system_double) {
  time_ = GetMessageTime();
  at_ = at;
  const bool second =
      (Application && form && Application->SecondPressOnShownForm(*form, time_, at)) || system_double;
  pressing_ = !second;
  return second;
}

bool MousePress::Up(bool over_pressed) {
  const bool click = std::exchange(pressing_, false) && over_pressed;
  if (click && Application) Application->NoteClick(time_, at_);
  return click;
}

// ------------------------------------------------------------------ TImage

TImage::TImage(TComponent* AOwner) : TControl(AOwner) {}

TCanvas* TImage::Canvas() {
  TBitmap* bmp = Picture.Bitmap();
  if (bmp->Empty()) bmp->SetSize(Width, Height);
  Invalidate();
  return bmp->Canvas();
}

void TImage::Invalidate() {
  if (form_ && form_->Handle()) InvalidateRect(form_->Handle(), &bounds_, FALSE);
}

void TImage::SetVisible(bool v) {
  if (v == visible_) return;
  TControl::SetVisible(v);
  Invalidate();
}

void TImage::Paint(HDC dc) {
  TGraphic* g = Picture.Graphic();
  if (!visible_ || !g || g->Empty()) return;
  // The picture is clipped to the image's bounds.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, bounds_.left, bounds_.top, bounds_.right, bounds_.bottom);
  g->Draw(dc, bounds_.left, bounds_.top);
  RestoreDC(dc, saved);
}

void TImage::PictureChanged() {
  if (AutoSize && Picture.Graphic()) SetBounds(Left, Top, Picture.Width(), Picture.Height());
  Invalidate();
}

void TImage::ApplyLayout(const layout::Node& node) {
  TControl::ApplyLayout(node);
  AutoSize = node.GetBool("AutoSize", AutoSize);
  Transparent = node.GetBool("Transparent", Transparent);
  if (auto pic = node.Get("Picture")) {
    Picture.LoadFromResourceName(HInstance(), *pic);
    PictureChanged();
  }
}

// ------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  if (hwnd_) {
    if (old_proc_) SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_proc_));
    RemovePropA(hwnd_, kControlProp);
    DestroyWindow(hwnd_);
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  if (hwnd_ && GetParent(hwnd_)) MoveWindow(hwnd_, left, top, width, height, TRUE);
}

void TWinControl::SetVisible(bool v) {
  TControl::SetVisible(v);
  if (hwnd_ && GetParent(hwnd_)) ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::SetFocus() {
  if (hwnd_) ::SetFocus(hwnd_);
}

void TWinControl::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  SetPropA(hwnd, kControlProp, this);
  old_proc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Guarded<&TWinControl::SubclassProc>)));
}

bool TWinControl::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
      auto& ev = msg == WM_KEYDOWN ? OnKeyDown : OnKeyUp;
      if (!ev) return false;
      WORD key = static_cast<WORD>(wp);
      ev(this, key, KeyShift());
      if (key == 0) {
        result = 0;
        return true;  // the handler consumed the key
      }
      return false;
    }
    case WM_CHAR: {
      if (!OnKeyPress) return false;
      char c = static_cast<char>(wp);
      OnKeyPress(this, c);
      if (c == 0) {
        result = 0;
        return true;
      }
      return false;
    }
  }
  return false;
}

LRESULT CALLBACK TWinControl::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = static_cast<TWinControl*>(GetPropA(hwnd, kControlProp));
  if (!self) return DefWindowProcA(hwnd, msg, wp, lp);
  LRESULT result = 0;
  if (self->HandleMessage(msg, wp, lp, result)) return result;
  return CallWindowProcA(self->old_proc_, hwnd, msg, wp, lp);
}

// ------------------------------------------------------------------ TTimer

namespace {

LRESULT CALLBACK TimerWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

HWND TimerWindow() {
  // Made at the first timer's start; a refusal is tried again at the next.
  static HWND hwnd = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &Guarded<TimerWindowProc>;
    wc.hInstance = HInstance();
    wc.lpszClassName = kTimerClass;
    RegisterWindowClass(wc);
    HWND made =
        CreateWindowExA(0, kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, HInstance(), nullptr);
    if (!made) Refused("make the window of the timers");
    return made;
  }();
  return hwnd;
}

// The running timers by the ids of their window timers. A tick that the
// queue still held for a timer since stopped or deleted (a handler may
// delete the screen that owns it) finds none and is dropped. Ids are
// counted and not used again, so that a timer made where a deleted one lay,
// or one restarted, takes no tick of before.
std::unordered_map<UINT_PTR, TTimer*>& RunningTimers() {
  static auto* running = new std::unordered_map<UINT_PTR, TTimer*>();  // outlives every timer
  return *running;
}

UINT_PTR NewTimerId() {
  static UINT_PTR last = 0;
  if (++last == 0) ++last;  // 0 is no id
  return last;
}

LRESULT CALLBACK TimerWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_TIMER) {
    const auto it = RunningTimers().find(wp);
    if (it == RunningTimers().end()) return 0;
    TTimer* timer = it->second;
    if (timer->Enabled && timer->OnTimer) timer->OnTimer(timer);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  Update();
}

TTimer::~TTimer() {
  if (id_) Kill();
}

void TTimer::SetInterval(unsigned v) {
  interval_ = v;
  if (id_) Kill();  // a new interval restarts the period from now
  Update();
}

void TTimer::SetEnabled(bool v) {
  if (v == enabled_) return;  // enabling a running timer does not restart it
  enabled_ = v;
  Update();
}

void TTimer::Update() {
  if (enabled_ && interval_ > 0 && OnTimer) {
    if (id_) return;
    const UINT_PTR id = NewTimerId();
    if (!SetTimer(TimerWindow(), id, interval_, nullptr)) Refused("start the timer " + Name);
    id_ = id;
    RunningTimers()[id] = this;
  } else if (id_) {
    Kill();
  }
}

void TTimer::Kill() {
  KillTimer(TimerWindow(), id_);
  RunningTimers().erase(id_);
  id_ = 0;
}

void TTimer::ApplyLayout(const layout::Node& node) {
  interval_ = static_cast<unsigned>(node.GetInt("Interval", static_cast<int>(interval_)));
  enabled_ = node.GetBool("Enabled", enabled_);
}

// ------------------------------------------------------------------- TForm

namespace {

// The back buffer of double-buffered painting: one for all forms, which
// paint one at a time on the one thread, kept from paint to paint (a new
// screen-sized bitmap each time costs more than the painting itself) and
// made larger when a larger form paints.
HDC BackBuffer(HDC compatible, int width, int height) {
  static MemoryDC dc(compatible);
  static GdiObject<HBITMAP> bitmap;
  static int w = 0, h = 0;
  if (width > w || height > h) {
    const int new_w = std::max(w, width), new_h = std::max(h, height);
    GdiObject<HBITMAP> larger(CreateCompatibleBitmap(compatible, new_w, new_h));
    // Painted into nothing, every form would show blank.
    if (!larger.get() || !dc.get())
      Refused("make the back buffer of " + std::to_string(new_w) + "x" + std::to_string(new_h) + " pixels");
    SelectObject(dc.get(), larger.get());
    bitmap = std::move(larger);
    w = new_w;
    h = new_h;
  }
  return dc.get();
}

}  // namespace

TForm::TForm(TComponent* AOwner, std::string layout_name)
    : TWinControl(AOwner), layout_name_(std::move(layout_name)) {
  form_ = this;
  visible_ = false;
}

TForm::~TForm() {
  if (Application && Application->active_form_ == this) Application->active_form_ = nullptr;
  if (Application && Application->main_form_ == this) Application->main_form_ = nullptr;
  if (Application) std::erase(Application->modal_forms_, this);
  // Controls go before the window they live on.
  while (!Components().empty()) delete Components().back();
  if (hwnd_) {
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
  }
}

void TForm::Load() {
  const layout::Node root = layout::Parse(LoadLayoutText(layout_name_), layout_name_);
  ApplyFormLayout(root);
  CreateHandle();
  BuildControls(root, this);
  Bind(OnCreate, root, "OnCreate");
  Bind(OnShow, root, "OnShow");
  Bind(OnActivate, root, "OnActivate");
  Bind(OnClose, root, "OnClose");
  Bind(OnPaint, root, "OnPaint");
  Bind(OnKeyDown, root, "OnKeyDown");
  Bind(OnKeyUp, root, "OnKeyUp");
  Bind(OnKeyPress, root, "OnKeyPress");
  Bind(OnMouseMove, root, "OnMouseMove");
  Bind(OnClick, root, "OnClick");
  if (OnCreate) OnCreate(this);
}

void TForm::PublishHandler(const std::string& name, TNotifyEvent f) {
  handlers_[name] = std::move(f);
}
void TForm::PublishHandler(const std::string& name, TMouseMoveEvent f) {
  handlers_[name] = std::move(f);
}
void TForm::PublishHandler(const std::string& name, TCloseEvent f) {
  handlers_[name] = std::move(f);
}
void TForm::PublishHandler(const std::string& name, TKeyEvent f) {
  handlers_[name] = std::move(f);
}
void TForm::PublishHandler(const std::string& name, TKeyPressEvent f) {
  handlers_[name] = std::move(f);
}
void TForm::PublishHandler(const std::string& name, TMouseEvent f) {
  handlers_[name] = std::move(f);
}

template <class E>
void TForm::Bind(E& event, const layout::Node& node, const char* key) {
  auto name = node.Get(key);
  if (!name) return;
  auto it = handlers_.find(*name);
  if (it == handlers_.end())
    throw layout::LayoutError(node.source, node.line, *name + " is not a handler of " + layout_name_);
  if (auto* f = std::get_if<E>(&it->second)) {
    event = *f;
  } else {
    throw layout::LayoutError(node.source, node.line, *name + " does not fit " + node.name + "." + key);
  }
}

void TForm::ApplyFormLayout(const layout::Node& node) {
  // A form is named after its class without the leading T, and that name is
  // its caption unless the layout gives one.
  Name = node.name.size() > 1 && node.name[0] == 'T' ? node.name.substr(1) : node.name;
  Caption = node.GetString("Caption", Name);
  Color = LayoutColor(node, "Color", Color);
  BorderStyle = LayoutEnum<TBorderStyle>(
      node, "BorderStyle", BorderStyle,
      {{"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog}});
  FormStyle = LayoutEnum<TFormStyle>(node, "FormStyle", FormStyle,
                                     {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}});
  Position = LayoutEnum<TPosition>(node, "Position", Position,
                                   {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}});
  WindowState = LayoutEnum<TWindowState>(
      node, "WindowState", WindowState,
      {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}});
  AutoSize = node.GetBool("AutoSize", AutoSize);
  DoubleBuffered = node.GetBool("DoubleBuffered", DoubleBuffered);
  client_w_ = node.GetInt("ClientWidth", 640);
  client_h_ = node.GetInt("ClientHeight", 480);
  bounds_ = TRect(node.GetInt("Left", 0), node.GetInt("Top", 0), 0, 0);
}

void TForm::BuildControls(const layout::Node& node, TComponent* parent_owner) {
  for (const auto& child : node.children) {
    if (child.kind == "image") {
      auto* img = new TImage(parent_owner);
      img->Name = child.name;
      img->ApplyLayout(child);
      Bind(img->OnClick, child, "OnClick");
      Bind(img->OnDblClick, child, "OnDblClick");
      Bind(img->OnMouseMove, child, "OnMouseMove");
      Bind(img->OnMouseDown, child, "OnMouseDown");
      Bind(img->OnMouseUp, child, "OnMouseUp");
      images_.push_back(img);
    } else if (child.kind == "timer") {
      auto* t = new TTimer(parent_owner);
      t->Name = child.name;
      t->ApplyLayout(child);
      Bind(t->OnTimer, child, "OnTimer");
      t->Enabled = t->Enabled;  // starts a timer stored enabled, now that it has its handler
      t->Interval = t->Interval;
    } else if (CreateStdComponent(child, parent_owner)) {
      // a component without a window: its events are its own
    } else if (TWinControl* c = CreateStdControl(child.kind, parent_owner)) {
      c->Name = child.name;
      c->ApplyLayout(child);
      Bind(c->OnClick, child, "OnClick");
      Bind(c->OnDblClick, child, "OnDblClick");
      Bind(c->OnKeyDown, child, "OnKeyDown");
      Bind(c->OnKeyUp, child, "OnKeyUp");
      Bind(c->OnKeyPress, child, "OnKeyPress");
      Bind(c->OnMouseMove, child, "OnMouseMove");
      Bind(c->OnChange, child, "OnChange");
    } else {
      throw layout::LayoutError(child.source, child.line, "unknown kind of control: " + child.kind);
    }
  }
}

void TForm::CreateHandle() {
  // Registered with the first form; a refusal is tried again with the next.
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.style = CS_OWNDC | CS_DBLCLKS;
    wc.lpfnWndProc = &Guarded<&TForm::FormProc>;
    wc.hInstance = HInstance();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kFormClass;
    wc.hIcon = LoadIconA(HInstance(), "MAINICON");
    RegisterWindowClass(wc);
    return true;
  }();
  (void)registered;
  DWORD style = WS_CLIPCHILDREN;
  DWORD ex = FormStyle == fsStayOnTop ? WS_EX_TOPMOST : 0;
  switch (BorderStyle) {
    case bsNone:
      style |= WS_POPUP;
      break;
    case bsSingle:
      style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
      break;
    case bsDialog:
      style |= WS_CAPTION | WS_SYSMENU;
      ex |= WS_EX_DLGMODALFRAME;
      break;
    case bsSizeable:
      style |= WS_OVERLAPPEDWINDOW;
      break;
  }
  RECT r{0, 0, client_w_, client_h_};
  AdjustWindowRectEx(&r, style, FALSE, ex);
  HWND owner = Application ? Application->Handle() : nullptr;
  CreateWindowExA(ex, kFormClass, Caption.c_str(), style, bounds_.left, bounds_.top, r.right - r.left,
                  r.bottom - r.top, owner, nullptr, HInstance(), this);
  if (!hwnd_) {
    RethrowHandlerException();  // a handler that threw while the window was made says more
    Refused("create the window of " + layout_name_);
  }
  own_dc_ = GetDC(hwnd_);
  canvas_.SetHandle(own_dc_);
  GetWindowRect(hwnd_, &r);
  bounds_ = TRect(r.left, r.top, r.right, r.bottom);
  // The designed place is kept within the desktop as the window is made,
  // before the form's own start-up runs.
  KeepOnDesktop();
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  if (!hwnd_) return;
  // A window already there is not moved again: each move is a round trip
  // to the window system, and every screen places itself at (0,0) anyway.
  RECT now;
  GetWindowRect(hwnd_, &now);
  if (now.left == left && now.top == top && now.right - now.left == width && now.bottom - now.top == height)
    return;
  SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetClientSize(int w, int h) {
  client_w_ = w;
  client_h_ = h;
  if (!hwnd_) return;
  RECT r{0, 0, w, h};
  AdjustWindowRectEx(&r, GetWindowLong(hwnd_, GWL_STYLE), FALSE, GetWindowLong(hwnd_, GWL_EXSTYLE));
  SetBounds(bounds_.left, bounds_.top, r.right - r.left, r.bottom - r.top);
}

TCanvas* TForm::Canvas() {
  if (own_dc_) {
    SetBkMode(own_dc_, OPAQUE);
    SetBkColor(own_dc_, RGB(255, 255, 255));
    SetTextColor(own_dc_, RGB(0, 0, 0));
  }
  return &canvas_;
}

void TForm::Show() {
  if (!hwnd_) throw EInvalidOperation("Form " + layout_name_ + " has no window");
  if (!IsWindowVisible(hwnd_)) {
    if (OnShow) OnShow(this);
    if (Position == poScreenCenter) {
      RECT r;
      GetWindowRect(hwnd_, &r);
      SetBounds((Screen->Width() - (r.right - r.left)) / 2, (Screen->Height() - (r.bottom - r.top)) / 2,
                r.right - r.left, r.bottom - r.top);
      KeepOnDesktop();
    }
    visible_ = true;
    if (Application) shown_at_click_ = Application->clicks_;
    ShowWindow(hwnd_, WindowState == wsMaximized   ? SW_SHOWMAXIMIZED
                      : WindowState == wsMinimized ? SW_SHOWMINNOACTIVE
                                                   : SW_SHOW);
    UpdateWindow(hwnd_);
  }
  SetForegroundWindow(hwnd_);
  SetActiveWindow(hwnd_);
  ::SetFocus(hwnd_);
  Activated();
  TraceMark(("shown " + Name).c_str());
}

void TForm::KeepOnDesktop() {
  // A borderless form covers the display by design (a screen at 0,0 in
  // its own display mode) and stays where it was put.
  if (BorderStyle == bsNone) return;
  RECT r;
  GetWindowRect(hwnd_, &r);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& work = monitor.rcWork;
  const int width = r.right - r.left, height = r.bottom - r.top;
  // Moved only as far as it must be; a window larger than the work area
  // keeps its caption and left edge in reach.
  const int left = std::max<int>(std::min<int>(r.left, work.right - width), work.left);
  const int top = std::max<int>(std::min<int>(r.top, work.bottom - height), work.top);
  if (left != r.left || top != r.top) SetBounds(left, top, width, height);
}

void TForm::Activated() {
  if (!Application || Application->active_form_ == this || !IsWindowVisible(hwnd_)) return;
  Application->active_form_ = this;
  if (OnActivate) OnActivate(this);
}

void TForm::Hide() {
  if (Application && Application->active_form_ == this) Application->active_form_ = nullptr;
  visible_ = false;
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

int TForm::ShowModal() {
  if (modal_ || Showing()) throw EInvalidOperation("Cannot make a visible window modal");
  // The other forms on the screen take no input meanwhile, and stay-on-top
  // ones step back so that this one can be seen; their timers keep ticking.
  // Hidden forms take no input anyway and are left alone.
  std::vector<HWND> disabled, topmost;
  for (TForm* f : Application->Forms()) {
    if (f == this || !f->hwnd_ || !IsWindowVisible(f->hwnd_)) continue;
    if (IsWindowEnabled(f->hwnd_)) {
      EnableWindow(f->hwnd_, FALSE);
      disabled.push_back(f->hwnd_);
    }
    if (GetWindowLong(f->hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) {
      SetWindowPos(f->hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      topmost.push_back(f->hwnd_);
    }
  }
  modal_ = true;
  ModalResult = mrNone;
  Application->modal_forms_.push_back(this);
  HWND self = hwnd_;
  // The window active before is active again afterwards, as when a dialog
  // closes; otherwise the system activates the application's own window,
  // and keys (Alt+F4) reach no form until the user clicks one.
  HWND previous = GetActiveWindow();
  // A form shown from inside another modal form was disabled by it; it
  // takes input while it is the modal one.
  const bool was_disabled = !IsWindowEnabled(hwnd_);
  if (was_disabled) EnableWindow(hwnd_, TRUE);
  // What the showing changed is put back when it ends: closed, by a quit, by
  // an exception that a handler let out, or by a handler that deleted the
  // form (which then takes itself out of the modal forms).
  auto give_back_others = [&] {
    for (HWND h : disabled) EnableWindow(h, TRUE);
    for (HWND h : topmost)
      SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  };
  auto finish = [&] {
    std::erase(Application->modal_forms_, this);
    give_back_others();
    Hide();
    if (was_disabled) EnableWindow(hwnd_, FALSE);
    if (previous != self && IsWindow(previous) && IsWindowVisible(previous) && IsWindowEnabled(previous))
      SetActiveWindow(previous);
    modal_ = false;
  };
  bool quit = false;
  WPARAM quit_code = 0;
  try {
    Show();
    for (;;) {
      if (ModalResult != mrNone) {
        TCloseAction action = caHide;
        if (OnClose) OnClose(this, action);
        if (action != caNone) break;
        ModalResult = mrNone;
      }
      MSG msg;
      if (!TakeMessage(msg)) {
        quit = true;
        quit_code = msg.wParam;
        break;
      }
      DispatchTaken(msg);
      if (!IsWindow(self)) {  // deleted by a handler
        give_back_others();
        return mrCancel;
      }
    }
  } catch (...) {
    if (IsWindow(self))
      finish();
    else
      give_back_others();
    throw;
  }
  finish();
  if (quit) PostQuitMessage(static_cast<int>(quit_code));  // the outer loop must end too
  return ModalResult;
}

void TForm::Close() {
  if (modal_) {
    ModalResult = mrCancel;  // the modal loop runs OnClose and hides the form
    return;
  }
  TCloseAction action = Application && Application->MainForm() == this ? caFree : caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application && Application->MainForm() == this)
    Application->Terminate();
  else
    Hide();
}

void TForm::Refresh() {
  if (hwnd_)
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TForm::Refresh(std::span<const RECT> areas) {
  if (!hwnd_) return;
  for (const RECT& r : areas) InvalidateRect(hwnd_, &r, FALSE);
  UpdateWindow(hwnd_);
}

TImage* TForm::ImageAt(int x, int y) const {
  for (auto it = images_.rbegin(); it != images_.rend(); ++it) {
    const TRect& r = (*it)->BoundsRect();
    if ((*it)->Visible && x >= r.left && x < r.right && y >= r.top && y < r.bottom) return *it;
  }
  return nullptr;
}

void TForm::PaintAll(HDC dc, const RECT& area) {
  // The form's colour shows only where no opaque picture covers the area
  // (the full-screen background of a screen covers all of it).
  const TImage* first = images_.empty() ? nullptr : images_.front();
  RECT covered{};
  const bool opaque_under = first && first->Visible && !first->Transparent && first->Picture.Graphic() &&
                            !first->Picture.Graphic()->Empty() &&
                            IntersectRect(&covered, &area, &first->BoundsRect()) &&
                            EqualRect(&covered, &area) && first->Picture.Width() >= first->Width &&
                            first->Picture.Height() >= first->Height;
  if (!opaque_under) {
    GdiObject<HBRUSH> back(CreateSolidBrush(ColorToRGB(Color)));
    ::FillRect(dc, &area, back.get());
  }
  for (TImage* img : images_) img->Paint(dc);
  if (OnPaint) {
    const HDC own = canvas_.Handle();
    canvas_.SetHandle(dc);
    OnPaint(this);
    canvas_.SetHandle(own);
  }
}

void TForm::MouseEvent(UINT msg, WPARAM wp, LPARAM lp) {
  const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  const TShiftState shift = ShiftFromKeys(wp);
  TImage* img = ImageAt(x, y);
  TControl* target = img ? static_cast<TControl*>(img) : this;
  const int cx = img ? x - img->Left : x, cy = img ? y - img->Top : y;
  switch (msg) {
    case WM_MOUSEMOVE:
      if (target->OnMouseMove) target->OnMouseMove(target, shift, cx, cy);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT at{x, y};
      ClientToScreen(hwnd_, &at);
      const bool second = press_.Down(this, at, msg == WM_LBUTTONDBLCLK);
      pressed_ = img;
      SetCapture(hwnd_);
      if (second) target->DblClick();
      if (target->OnMouseDown) target->OnMouseDown(target, mbLeft, second ? shift | ssDouble : shift, cx, cy);
      break;
    }
    case WM_LBUTTONUP: {
      ReleaseCapture();
      // A click is a press and a release over the same control.
      const bool click = press_.Up(img == std::exchange(pressed_, nullptr));
      if (target->OnMouseUp) target->OnMouseUp(target, mbLeft, shift, cx, cy);
      if (click) target->Click();
      break;
    }
  }
}

void TForm::MoveAtPointer() {
  POINT p;
  if (!hwnd_ || !GetCursorPos(&p) || WindowFromPoint(p) != hwnd_) return;
  ScreenToClient(hwnd_, &p);
  MouseEvent(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
}

bool TForm::SetCursorFor(LPARAM lp) {
  if (LOWORD(lp) != HTCLIENT) return false;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd_, &p);
  TImage* img = ImageAt(p.x, p.y);
  const TCursor c = img && img->Cursor != crDefault ? img->Cursor : Cursor;
  ::SetCursor(LoadCursor(nullptr, c == crHandPoint   ? IDC_HAND
                                  : c == crIBeam     ? IDC_IBEAM
                                  : c == crHourGlass ? IDC_WAIT
                                                     : IDC_ARROW));
  return true;
}

void TForm::Dispatch(TMessage& m) {
  m.Result = DefaultHandler(m);
}

LRESULT TForm::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      // Ended also when the painting throws (a window left unpainted would be
      // asked to paint again and again); then the canvas draws anywhere again.
      struct PaintEnd {
        HWND hwnd;
        PAINTSTRUCT& ps;
        HDC own;
        ~PaintEnd() {
          EndPaint(hwnd, &ps);
          SelectClipRgn(own, nullptr);
        }
      } paint_end{hwnd_, ps, own_dc_};
      RECT client;
      GetClientRect(hwnd_, &client);
      // A window that others cover has nothing to paint.
      if (!IsRectEmpty(&ps.rcPaint)) {
        if (DoubleBuffered) {
          HDC mem = BackBuffer(dc, client.right, client.bottom);
          const int saved = SaveDC(mem);
          IntersectClipRect(mem, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
          PaintAll(mem, ps.rcPaint);
          BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                 ps.rcPaint.bottom - ps.rcPaint.top, mem, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
          RestoreDC(mem, saved);
        } else {
          PaintAll(dc, client);
        }
        ++paints_;
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;             // WM_PAINT covers every pixel
    case WM_PRINTCLIENT: {  // a transparent child asks for what lies under it
      RECT client;
      GetClientRect(hwnd_, &client);
      PaintAll(reinterpret_cast<HDC>(m.WParam), client);
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
      MouseEvent(m.Msg, m.WParam, m.LParam);
      return 0;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(m.WParam) == hwnd_ && SetCursorFor(m.LParam)) return TRUE;
      break;
    case WM_SETFOCUS:
      Activated();
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: {
      LRESULT r = 0;
      if (HandleMessage(m.Msg, m.WParam, m.LParam, r)) return r;
      break;
    }
    case WM_CLOSE:
      Close();
      return 0;
    case WM_SYSCOMMAND:
      // A form is one of the program's windows: minimising any of them
      // minimises the program (its task-bar button's way, with what the
      // program binds to it), and restoring any brings all back.
      if (Application && Application->WindowCommand(hwnd_, m.WParam)) return 0;
      break;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HWND child = m.Msg == WM_NOTIFY ? reinterpret_cast<NMHDR*>(m.LParam)->hwndFrom
                   : (m.Msg == WM_COMMAND || m.Msg == WM_HSCROLL || m.Msg == WM_VSCROLL ||
                      m.Msg == WM_CTLCOLORSTATIC || m.Msg == WM_CTLCOLORBTN)
                       ? reinterpret_cast<HWND>(m.LParam)
                       : nullptr;
      if (auto* c = child ? static_cast<TWinControl*>(GetPropA(child, kControlProp)) : nullptr) {
        LRESULT r = 0;
        if (c->Reflect(m.Msg, m.WParam, m.LParam, r)) return r;
      }
      break;
    }
  }
  return DefWindowProcA(hwnd_, m.Msg, m.WParam, m.LParam);
}

LRESULT CALLBACK TForm::FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TForm*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  TMessage m{msg, wp, lp, 0};
  self->Dispatch(m);
  return m.Result;
}

// ------------------------------------------------------------ TApplication

TApplication::TApplication() : TComponent(nullptr) {
  Application = this;
}

TApplication::~TApplication() {
  while (!Components().empty()) delete Components().back();
  if (hwnd_) DestroyWindow(hwnd_);
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &Guarded<&TApplication::AppProc>;
  wc.hInstance = HInstance();
  wc.lpszClassName = kAppClass;
  wc.hIcon = LoadIconA(HInstance(), "MAINICON");
  RegisterWindowClass(wc);
  // The application's own window is the task-bar button of all its forms:
  // visible, but of no size.
  hwnd_ = CreateWindowExA(0, kAppClass, Title().c_str(),
                          WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                          GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                          nullptr, HInstance(), nullptr);
  if (!hwnd_) Refused("create the application's window");
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

std::string TApplication::Title() const {
  if (!title_.empty()) return title_;
  // Untitled, the application is named after its program file.
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name = path;
  name = name.substr(name.find_last_of("\\/") + 1);
  return name.substr(0, name.find_last_of('.'));
}

void TApplication::SetTitle(const std::string& t) {
  title_ = t;
  if (hwnd_) SetWindowTextA(hwnd_, t.c_str());
}

std::vector<TForm*> TApplication::Forms() const {
  std::vector<TForm*> out;
  for (TComponent* c : Components())
    if (auto* f = dynamic_cast<TForm*>(c)) out.push_back(f);
  return out;
}

void TApplication::Run() {
  // A program that ended while its forms were made shows none of them.
  if (!main_form_ || terminated_) return;
  TraceMark("run");
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
  main_form_->Show();
  MSG msg;
  while (!terminated_ && TakeMessage(msg)) DispatchTaken(msg);
  terminated_ = true;
}

void TApplication::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      terminated_ = true;
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    input_receipt::Took(msg);
    DispatchTaken(msg);
  }
}

void TApplication::Minimize() {
  if (minimized_) return;
  minimized_ = true;
  hidden_by_minimize_.clear();
  for (TForm* f : Forms())
    if (f->hwnd_ && IsWindowVisible(f->hwnd_)) {
      hidden_by_minimize_.push_back(f->hwnd_);
      ShowWindow(f->hwnd_, SW_HIDE);
    }
  active_form_ = nullptr;
  ShowWindow(hwnd_, SW_MINIMIZE);
}

void TApplication::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  ShowWindow(hwnd_, SW_RESTORE);
  for (HWND h : hidden_by_minimize_)
    if (IsWindow(h)) ShowWindow(h, SW_SHOW);
  hidden_by_minimize_.clear();
  if (OnRestore) OnRestore(this);
}

void TApplication::NoteClick(DWORD press_time, POINT press_at) {
  ++clicks_;
  click_pending_ = true;
  click_time_ = press_time;
  click_at_ = press_at;
}

bool TApplication::SecondPressOnShownForm(const TForm& form, DWORD time, POINT at) {
  // Whatever it is, a press ends the wait for a second one.
  if (!std::exchange(click_pending_, false)) return false;
  return form.shown_at_click_ == clicks_ && time - click_time_ <= GetDoubleClickTime() &&
         std::abs(at.x - click_at_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(at.y - click_at_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

void TApplication::ShowException(const std::exception& e) {
  std::string text = e.what();
  if (!text.empty() && text.back() != '.') text += '.';
  // Topmost: the forms may cover the desktop and stay on top.
  MessageBoxA(nullptr, MessageBoxLines(text).c_str(), Title().c_str(),
              MB_OK | MB_ICONSTOP | MB_TASKMODAL | MB_TOPMOST);
}

int RunApplication(const char* title, const std::function<void(TApplication* application)>& create_forms) {
  auto* application = new TApplication();
  try {
    application->Initialize();
    if (title) application->SetTitle(title);
    create_forms(application);
    RethrowHandlerException();  // a handler that ran while the forms were made
    application->Run();
  } catch (const std::exception& e) {
    handler_exception = nullptr;  // what handlers threw after it ends with the run
    // A quit already posted (the program was ending) would close the box at
    // once: it waits for the user, and the quit is posted again after it.
    MSG quit;
    const bool quitting = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    application->ShowException(e);
    if (quitting) PostQuitMessage(static_cast<int>(quit.wParam));
  }
  delete application;
  return 0;
}

bool TApplication::WindowCommand(HWND window, WPARAM command) {
  switch (command & 0xFFF0) {
    case SC_MINIMIZE:
      if (OnMinimizeRequest && !minimized_)
        OnMinimizeRequest(this);
      else
        Minimize();
      return true;
    case SC_RESTORE:
    case SC_MAXIMIZE:
      if (minimized_) {
        Restore();
        return true;
      }
      // A window of the program while it runs keeps the size and place
      // that its layout gives it, unless its border lets the user change
      // them; one shown minimised by its layout may be opened.
      return !(GetWindowLong(window, GWL_STYLE) & WS_MAXIMIZEBOX) &&
             !((command & 0xFFF0) == SC_RESTORE && IsIconic(window));
  }
  return false;
}

LRESULT CALLBACK TApplication::AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<TApplication*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self && msg == WM_SYSCOMMAND) {
    if ((wp & 0xFFF0) == SC_CLOSE) {
      if (self->main_form_) self->main_form_->Close();
      return 0;
    }
    if (self->WindowCommand(hwnd, wp)) return 0;
  }
  if (self && msg == WM_ACTIVATE && LOWORD(wp) != WA_INACTIVE && self->minimized_ == false) {
    // The button was activated: hand the focus to the form that had it.
    if (TForm* f = self->active_form_) SetFocus(f->Handle());
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

namespace {

// Where a run of characters without a blank that is wider than a message
// box's line may break: after a folder's backslash (or a slash) when one
// lies in the part that fits, so that each line ends a folder's name.
size_t RunBreak(const std::string& run, size_t fit) {
  const size_t slash = run.find_last_of("\\/", fit - 1);
  return slash != std::string::npos && slash > 0 ? slash + 1 : fit;
}

// The text with a line break put into every run of characters without a
// blank that is wider than `max_width` pixels in `dc`'s font. The system's
// message box wraps its text at blanks only, so a long path would make the
// box wider than the screen, cutting off its start and the path's end.
std::string BreakLongRuns(HDC dc, const std::string& text, int max_width) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find_first_of(" \n\t", at), text.size());
    std::string run = text.substr(at, end - at);
    while (!run.empty()) {
      int fit = 0;
      SIZE size{};
      GetTextExtentExPointA(dc, run.c_str(), static_cast<int>(run.size()), max_width, &fit, nullptr, &size);
      if (static_cast<size_t>(fit) >= run.size()) break;
      const size_t cut = RunBreak(run, std::max(fit, 1));
      out += run.substr(0, cut) + '\n';
      run.erase(0, cut);
    }
    out += run;
    if (end < text.size()) out += text[end];
    at = end + 1;
  }
  return out;
}

}  // namespace

std::string MessageBoxLines(const std::string& text) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  RECT work{};
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) ||
      !SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
    return text;
  GdiObject<HFONT> font(CreateFontIndirectA(&metrics.lfMessageFont));
  HDC screen = GetDC(nullptr);
  std::string lines;
  {
    ScopedSelect select(screen, font.get());
    lines = BreakLongRuns(screen, text, (work.right - work.left) / 2);
  }
  ReleaseDC(nullptr, screen);
  return lines;
}

void ShowMessage(const std::string& text) {
  HWND owner = nullptr;
  if (Application && Application->ActiveForm()) owner = Application->ActiveForm()->Handle();
  const std::string title = Application ? Application->Title() : std::string();
  MessageBoxA(owner, MessageBoxLines(text).c_str(), title.c_str(), MB_OK | (owner ? 0u : MB_TASKMODAL));
}

void SleepShowing(DWORD ms) {
  GdiFlush();
  // Looking at the queue (without taking a message) hands the drawing on,
  // but only while no message waits; a wait on the queue hands it on in any
  // case (seen with a flash drawn after a click). Waking on nothing, the
  // wait is a plain pause, but input that arrives ends it on some systems:
  // the rest of the pause is slept, and the input waits for its end.
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
  MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, 0);
  for (;;) {
    QueryPerformanceCounter(&now);
    const LONGLONG elapsed = (now.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart;
    if (elapsed >= ms) break;
    Sleep(static_cast<DWORD>(ms - elapsed));
  }
}
