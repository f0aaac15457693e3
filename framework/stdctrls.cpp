// The windowed controls of the stored layouts.
#include "framework/stdctrls.h"

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/layout/layout.h"
#include "framework/layout_values.h"
#include "framework/sysutils.h"

namespace {

constexpr char kPanelClass[] = "LumetraPanel";

// The programs' texts are in code page 1250, whatever the system's own code
// page: windows get them as UTF-16, and drawing goes through the same.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(1250, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(1250, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

void DrawCaption(HDC dc, const std::string& caption, RECT r, UINT format) {
  const std::wstring text = Wide(caption);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

// The common controls and dialogs are bound at their first use
// (LibraryFunction): a program that never makes a track bar or opens a file
// dialog does not load them (under Wine the dialogs bring the printing
// system with them, 4 MB resident).
void InitTrackBarClass() {
  static const bool done = [] {
    static const auto init =
        LibraryFunction<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>("comctl32.dll", "InitCommonControlsEx");
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
    return init && init(&icc) != FALSE;
  }();
  (void)done;
}

}  // namespace

// ------------------------------------------------------------------- TFont

void TFont::Assign(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  style_ = other.style_;
  Changed();
}

HFONT TFont::Handle() {
  if (!handle_)
    handle_.Reset(CreateFontA(height_, 0, 0, 0, (style_ & fsBold) ? FW_BOLD : FW_NORMAL,
                              (style_ & fsItalic) != 0, (style_ & fsUnderline) != 0, FALSE,
                              EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH, name_.c_str()));
  return handle_.get();
}

void TFont::Changed() {
  // The old font lives until the control has taken the new one.
  GdiObject<HFONT> old = std::move(handle_);
  if (OnChange) OnChange();
}

// ------------------------------------------------------------- TStdControl

TStdControl::TStdControl(TComponent* AOwner) : TWinControl(AOwner) {
  Font.OnChange = [this] {
    if (hwnd_) {
      SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), FALSE);
      Invalidate();
    }
  };
}

void TStdControl::ApplyLayout(const layout::Node& node) {
  TControl::ApplyLayout(node);
  caption_ = node.GetString("Caption", caption_);
  color_ = LayoutColor(node, "Color", color_);
  enabled_ = node.GetBool("Enabled", enabled_);
  tab_stop_ = node.GetBool("TabStop", tab_stop_);
  Font.Name = node.GetString("FontName", Font.Name);
  Font.Height = node.GetInt("FontHeight", Font.Height);
  Font.Color = LayoutColor(node, "FontColor", Font.Color);
  if (node.Get("FontBold"))
    Font.Style = node.GetBool("FontBold", false) ? (Font.Style | fsBold) : (Font.Style & ~fsBold);
}

void TStdControl::CreateChild(const char* window_class, DWORD style, DWORD ex_style) {
  if (!form_ || !form_->Handle()) throw EInvalidOperation("Control " + Name + " has no form window");
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (visible_) style |= WS_VISIBLE;
  if (!enabled_) style |= WS_DISABLED;
  if (tab_stop_) style |= WS_TABSTOP;
  HWND h = CreateWindowExA(ex_style, window_class, "", style, bounds_.left, bounds_.top, bounds_.Width(),
                           bounds_.Height(), form_->Handle(), nullptr, HInstance(), nullptr);
  if (!h) throw Exception("Cannot create the window of " + Name);
  Attach(h);
  // The window's own text goes through the system's code page; the panel
  // and the label draw their captions from caption_ instead.
  if (!caption_.empty()) SetWindowTextA(h, caption_.c_str());
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), FALSE);
}

void TStdControl::Invalidate() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void TStdControl::SetCaption(const std::string& v) {
  caption_ = v;
  if (hwnd_) {
    SetWindowTextA(hwnd_, v.c_str());
    Invalidate();
  }
}

void TStdControl::SetColor(TColor v) {
  color_ = v;
  Invalidate();
}

void TStdControl::SetEnabled(bool v) {
  enabled_ = v;
  if (!hwnd_) return;
  // The keys that the disabled control held go to its form, not to nowhere
  // (with no focus at all the active window would get only system keys).
  if (!v && GetFocus() == hwnd_ && form_) ::SetFocus(form_->Handle());
  EnableWindow(hwnd_, v);
}

HBRUSH TStdControl::BackBrush() {
  if (!brush_ || brush_color_ != color_) {
    brush_.Reset(CreateSolidBrush(ColorToRGB(color_)));
    brush_color_ = color_;
  }
  return brush_.get();
}

LRESULT TStdControl::ControlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font.Color));
  SetBkColor(dc, ColorToRGB(color_));
  return reinterpret_cast<LRESULT>(BackBrush());
}

bool TStdControl::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_MOUSEMOVE && OnMouseMove) {
    TShiftState shift = 0;
    if (wp & MK_SHIFT) shift |= ssShift;
    if (wp & MK_CONTROL) shift |= ssCtrl;
    if (wp & MK_LBUTTON) shift |= ssLeft;
    if (wp & MK_RBUTTON) shift |= ssRight;
    if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
    OnMouseMove(this, shift, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
  }
  // A control with the hand cursor of its layout shows it, as images do.
  if (msg == WM_SETCURSOR && LOWORD(lp) == HTCLIENT && Cursor == crHandPoint) {
    ::SetCursor(LoadCursor(nullptr, IDC_HAND));
    result = TRUE;
    return true;
  }
  return TWinControl::HandleMessage(msg, wp, lp, result);
}

bool TStdControl::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN) {
    result = ControlColor(reinterpret_cast<HDC>(wp));
    return true;
  }
  return false;
}

// ------------------------------------------------------------------ TPanel

TPanel::TPanel(TComponent* AOwner) : TStdControl(AOwner) {}

void TPanel::ApplyLayout(const layout::Node& node) {
  TStdControl::ApplyLayout(node);
  BevelOuter = LayoutEnum<TBevelCut>(node, "BevelOuter", BevelOuter,
                                     {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}});
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = HInstance();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kPanelClass;
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
  CreateChild(kPanelClass, 0);
}

bool TPanel::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (HandlePaint(msg, result)) return true;
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      ClientToScreen(hwnd_, &at);
      SetCapture(hwnd_);
      if (press_.Down(form_, at, msg == WM_LBUTTONDBLCLK)) DblClick();
      break;
    }
    case WM_LBUTTONUP: {
      // A click is a press and a release over the panel.
      ReleaseCapture();
      RECT r;
      GetClientRect(hwnd_, &r);
      const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      if (press_.Up(PtInRect(&r, p))) Click();
      break;
    }
  }
  return TStdControl::HandleMessage(msg, wp, lp, result);
}

void TPanel::Paint(HDC dc) {
  RECT r;
  GetClientRect(hwnd_, &r);
  FillRect(dc, &r, BackBrush());
  if (BevelOuter != bvNone) {
    DrawEdge(dc, &r, BevelOuter == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    InflateRect(&r, -1, -1);
  }
  ScopedSelect font(dc, Font.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(enabled_ ? Font.Color : clGray));
  DrawCaption(dc, caption_, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

bool TStdControl::HandlePaint(UINT msg, LRESULT& result) {
  if (msg == WM_ERASEBKGND) {
    result = 1;
    return true;
  }
  if (msg != WM_PAINT) return false;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  Paint(dc);
  EndPaint(hwnd_, &ps);
  result = 0;
  return true;
}

// ------------------------------------------------------------------ TLabel

TLabel::TLabel(TComponent* AOwner) : TStdControl(AOwner) {
  if (form_) color_ = form_->Color;  // the form's colour unless the layout gives one
}

void TLabel::ApplyLayout(const layout::Node& node) {
  TStdControl::ApplyLayout(node);
  Transparent = node.GetBool("Transparent", Transparent);
  CreateChild("STATIC", SS_LEFT);
}

bool TLabel::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (HandlePaint(msg, result)) return true;
  return TStdControl::HandleMessage(msg, wp, lp, result);
}

void TLabel::Paint(HDC dc) {
  RECT r;
  GetClientRect(hwnd_, &r);
  if (Transparent) {
    // The form paints its part under the label, in the label's coordinates.
    POINT origin{0, 0};
    MapWindowPoints(hwnd_, GetParent(hwnd_), &origin, 1);
    POINT old;
    SetViewportOrgEx(dc, -origin.x, -origin.y, &old);
    SendMessageA(GetParent(hwnd_), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
  } else {
    FillRect(dc, &r, BackBrush());
  }
  ScopedSelect font(dc, Font.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(enabled_ ? Font.Color : clGray));
  DrawCaption(dc, caption_, r, DT_LEFT | DT_WORDBREAK);
}

// ----------------------------------------------------------------- TButton

TButton::TButton(TComponent* AOwner) : TStdControl(AOwner) {
  tab_stop_ = true;
}

void TButton::ApplyLayout(const layout::Node& node) {
  TStdControl::ApplyLayout(node);
  CreateChild("BUTTON", BS_PUSHBUTTON);
}

bool TButton::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED) {
    Click();
    result = 0;
    return true;
  }
  // A push button keeps the theme's own colours.
  return false;
}

// ------------------------------------------------------------ TRadioButton

TRadioButton::TRadioButton(TComponent* AOwner) : TStdControl(AOwner) {
  if (form_) color_ = form_->Color;
}

void TRadioButton::ApplyLayout(const layout::Node& node) {
  TStdControl::ApplyLayout(node);
  // Not an automatic radio button: the control decides what a click checks.
  CreateChild("BUTTON", BS_RADIOBUTTON);
  // Checked from the layout runs no handler: the handlers are bound after.
  SetChecked(node.GetBool("Checked", false));
}

void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  if (hwnd_) SendMessageA(hwnd_, BM_SETCHECK, v ? BST_CHECKED : BST_UNCHECKED, 0);
  if (!v) return;
  const HWND parent = hwnd_ ? GetParent(hwnd_) : nullptr;
  if (Owner()) {
    for (TComponent* c : Owner()->Components()) {
      auto* other = dynamic_cast<TRadioButton*>(c);
      if (other && other != this && other->hwnd_ && GetParent(other->hwnd_) == parent) other->Checked = false;
    }
  }
  Click();
}

bool TRadioButton::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED) {
    Checked = true;
    result = 0;
    return true;
  }
  return TStdControl::Reflect(msg, wp, lp, result);
}

// --------------------------------------------------------------- TTrackBar

TTrackBar::TTrackBar(TComponent* AOwner) : TStdControl(AOwner) {
  tab_stop_ = true;
}

void TTrackBar::ApplyLayout(const layout::Node& node) {
  TStdControl::ApplyLayout(node);
  min_ = node.GetInt("Min", min_);
  max_ = node.GetInt("Max", max_);
  position_ = std::clamp(node.GetInt("Position", position_), min_, std::max(min_, max_));
  frequency_ = node.GetInt("Frequency", frequency_);
  page_size_ = node.GetInt("PageSize", page_size_);
  thumb_length_ = node.GetInt("ThumbLength", thumb_length_);
  orientation_ = LayoutEnum<TTrackBarOrientation>(
      node, "Orientation", orientation_, {{"trHorizontal", trHorizontal}, {"trVertical", trVertical}});
  tick_marks_ =
      LayoutEnum<TTickMark>(node, "TickMarks", tick_marks_,
                            {{"tmBottomRight", tmBottomRight}, {"tmTopLeft", tmTopLeft}, {"tmBoth", tmBoth}});
  tick_style_ =
      LayoutEnum<TTickStyle>(node, "TickStyle", tick_style_, {{"tsNone", tsNone}, {"tsAuto", tsAuto}});
  InitTrackBarClass();
  DWORD style = orientation_ == trVertical ? TBS_VERT : TBS_HORZ;
  style |= tick_marks_ == tmBoth ? TBS_BOTH : tick_marks_ == tmTopLeft ? TBS_TOP : TBS_BOTTOM;
  style |= tick_style_ == tsAuto ? TBS_AUTOTICKS : TBS_NOTICKS;
  if (thumb_length_ > 0) style |= TBS_FIXEDLENGTH;
  caption_.clear();
  CreateChild(TRACKBAR_CLASSA, style);
  if (thumb_length_ > 0) SendMessageA(hwnd_, TBM_SETTHUMBLENGTH, thumb_length_, 0);
  SendMessageA(hwnd_, TBM_SETRANGEMIN, FALSE, min_);
  SendMessageA(hwnd_, TBM_SETRANGEMAX, FALSE, max_);
  SendMessageA(hwnd_, TBM_SETTICFREQ, frequency_, 0);
  SendMessageA(hwnd_, TBM_SETPAGESIZE, 0, page_size_);
  SendMessageA(hwnd_, TBM_SETPOS, TRUE, position_);
}

void TTrackBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  if (hwnd_) SendMessageA(hwnd_, TBM_SETRANGE, TRUE, MAKELPARAM(min_, max_));
  SetPosition(position_);  // a narrower range moves the thumb into it
}

void TTrackBar::SetPosition(int v) {
  v = std::clamp(v, min_, max_);
  if (hwnd_) SendMessageA(hwnd_, TBM_SETPOS, TRUE, v);
  if (v == position_) return;
  position_ = v;
  if (OnChange) OnChange(this);
}

void TTrackBar::SetFrequency(int v) {
  frequency_ = v;
  if (hwnd_) SendMessageA(hwnd_, TBM_SETTICFREQ, v, 0);
}

void TTrackBar::SetPageSize(int v) {
  page_size_ = v;
  if (hwnd_) SendMessageA(hwnd_, TBM_SETPAGESIZE, 0, v);
}

void TTrackBar::Sync() {
  const int v = static_cast<int>(SendMessageA(hwnd_, TBM_GETPOS, 0, 0));
  if (v == position_) return;
  position_ = v;
  if (OnChange) OnChange(this);
}

bool TTrackBar::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_HSCROLL || msg == WM_VSCROLL) {
    Sync();
    result = 0;
    return true;
  }
  return TStdControl::Reflect(msg, wp, lp, result);
}

// --------------------------------------------------------------- TRichEdit

TRichEdit::TRichEdit(TComponent* AOwner) : TStdControl(AOwner) {
  color_ = clWindow;
  tab_stop_ = true;
}

void TRichEdit::ApplyLayout(const layout::Node& node) {
  TStdControl::ApplyLayout(node);
  caption_.clear();
  CreateChild("EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL, WS_EX_CLIENTEDGE);
  SendMessageA(hwnd_, EM_SETLIMITTEXT, 0, 0);  // no limit on the length
}

void TRichEdit::Clear() {
  text_.clear();
  if (hwnd_) SetWindowTextA(hwnd_, "");
}

void TRichEdit::PasteFromClipboard() {
  if (!OpenClipboard(hwnd_)) return;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(data))) {
      // The clipboard's block may be larger than its text.
      text_.append(p, strnlen(p, GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  // The text stays authoritative here: the window's own text goes through
  // the system's code page and is only for showing.
  if (hwnd_) SetWindowTextA(hwnd_, text_.c_str());
}

// ------------------------------------------------------------- TOpenDialog

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

void TOpenDialog::ApplyLayout(const layout::Node& node) {
  Filter = node.GetString("Filter", Filter);
  FileName = Wide(node.GetString("FileName", {}));
  InitialDir = node.GetString("InitialDir", InitialDir);
  Title = node.GetString("Title", Title);
}

std::string TOpenDialog::ShownFileName() const {
  if (FileName.empty()) return {};
  const int length = static_cast<int>(FileName.size());
  const int n = WideCharToMultiByte(1250, 0, FileName.data(), length, nullptr, 0, "?", nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(1250, 0, FileName.data(), length, out.data(), n, "?", nullptr);
  return out;
}

namespace {

constexpr int kFileNameBox = 0x47C;  // the dialog's file name box (cmb13)
constexpr wchar_t kGuardProp[] = L"LumetraOpenGuard";

// What the guard of one dialog needs: the window procedure it replaced and
// the message to show.
struct OpenGuard {
  WNDPROC previous = nullptr;
  std::string message;
};

// Whether the name typed into the dialog, taken as a full path from its
// current folder, is longer than a path may be.
bool TypedPathTooLong(HWND dialog) {
  const int typed = GetWindowTextLengthW(GetDlgItem(dialog, kFileNameBox));
  if (typed <= 0) return false;
  std::wstring name(typed + 1, L'\0');
  GetDlgItemTextW(dialog, kFileNameBox, name.data(), typed + 1);
  name.resize(wcslen(name.c_str()));
  const bool absolute = name.rfind(L"\\\\", 0) == 0 || (name.size() > 1 && name[1] == L':');
  size_t length = name.size();
  if (!absolute) {
    // The folder's length with its terminating zero: one more for the
    // backslash before the name.
    const LRESULT folder = SendMessageW(dialog, CDM_GETFOLDERPATH, 0, 0);
    length += folder > 0 ? static_cast<size_t>(folder) : 0;
  }
  return length >= MAX_PATH;
}

// The dialog's own procedure, watched: its OK with a typed name too long
// for a path is answered with the message instead; the dialog's handling of
// such a name is not safe on every system.
LRESULT CALLBACK GuardedDialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  auto* guard = static_cast<OpenGuard*>(GetPropW(dialog, kGuardProp));
  if (!guard) return DefWindowProcW(dialog, msg, wp, lp);
  const WNDPROC previous = guard->previous;
  if (msg == WM_COMMAND && LOWORD(wp) == IDOK && TypedPathTooLong(dialog)) {
    const std::string title = Application ? Application->Title() : std::string();
    MessageBoxW(dialog, Wide(guard->message).c_str(), Wide(title).c_str(), MB_OK | MB_ICONWARNING);
    SetFocus(GetDlgItem(dialog, kFileNameBox));
    return 0;
  }
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropW(dialog, kGuardProp);
  }
  return CallWindowProcW(previous, dialog, msg, wp, lp);
}

// The hook of the dialog: puts the guard on the dialog when it is made.
UINT_PTR CALLBACK OpenDialogHook(HWND child, UINT msg, WPARAM, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* guard = reinterpret_cast<OpenGuard*>(reinterpret_cast<OPENFILENAMEW*>(lp)->lCustData);
    HWND dialog = GetParent(child);
    SetPropW(dialog, kGuardProp, guard);
    guard->previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardedDialogProc)));
  }
  return 0;
}

}  // namespace

bool TOpenDialog::Execute() {
  // "desc|pattern|desc|pattern" becomes the dialog's NUL-separated pairs.
  std::wstring filter = Wide(Filter);
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  filter.append(2, L'\0');
  const std::wstring initial_dir = Wide(InitialDir), title = Wide(Title);
  // Room for the longest name the system can give.
  std::vector<wchar_t> file(32768, L'\0');
  FileName.copy(file.data(), file.size() - 1);
  OpenGuard guard{nullptr, PathTooLongMessage};
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  TForm* active = Application ? Application->ActiveForm() : nullptr;
  ofn.hwndOwner = active ? active->Handle() : nullptr;
  ofn.lpstrFilter = Filter.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = initial_dir.empty() ? nullptr : initial_dir.c_str();
  ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_ENABLEHOOK;
  ofn.lpfnHook = OpenDialogHook;
  ofn.lCustData = reinterpret_cast<LPARAM>(&guard);
  static const auto open = LibraryFunction<BOOL(WINAPI*)(OPENFILENAMEW*)>("comdlg32.dll", "GetOpenFileNameW");
  if (!open || !open(&ofn)) return false;
  FileName = file.data();
  return true;
}

// ---------------------------------------------------------------- factories

TWinControl* CreateStdControl(const std::string& kind, TComponent* owner) {
  if (kind == "panel") return new TPanel(owner);
  if (kind == "label") return new TLabel(owner);
  if (kind == "button") return new TButton(owner);
  if (kind == "radio") return new TRadioButton(owner);
  if (kind == "trackbar") return new TTrackBar(owner);
  if (kind == "richedit") return new TRichEdit(owner);
  return nullptr;
}

TComponent* CreateStdComponent(const layout::Node& node, TComponent* owner) {
  if (node.kind == "opendialog") {
    auto* d = new TOpenDialog(owner);
    d->Name = node.name;
    d->ApplyLayout(node);
    return d;
  }
  return nullptr;
}
