// The windowed controls of the stored layouts: panels, labels, push and
// radio buttons, track bars, a text holder for the clipboard, and the file
// dialog component. Each control creates its Win32 window in ApplyLayout,
// as a child of its form.
//
// Layout properties (all optional):
//   every control   Bounds, Visible, Enabled, Caption, Color, FontName,
//                   FontHeight (as CreateFont: negative = character height
//                   in pixels), FontColor, FontBold, TabStop
//   panel           BevelOuter = bvNone | bvRaised | bvLowered
//   label           Transparent
//   radio           Checked
//   trackbar        Min, Max, Position, Frequency, PageSize, ThumbLength,
//                   Orientation = trHorizontal | trVertical,
//                   TickMarks = tmBottomRight | tmTopLeft | tmBoth,
//                   TickStyle = tsAuto | tsNone
//   opendialog      Filter ("Text files (*.txt)|*.txt|..."), FileName
// Colours are a name (clBtnFace, clInfoBk, clBlack, ...) or "r g b".
// Captions are text in code page 1250, as all texts of the programs; the
// fonts are made for the East-European character set, and panels and
// labels draw them as such whatever the system's code page. Buttons show
// their captions through the system's code page.
#pragma once

#include "framework/forms.h"
#include "framework/gdi.h"

#include <string>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
using TFontStyles = unsigned;

// A control's font. It owns the GDI font made for its current settings and
// makes a new one only after a change; OnChange tells the control, which
// hands the new font to its window before the old one is deleted.
class TFont : public TObject {
 public:
  Property<std::string> Name{[this] { return name_; }, [this](const std::string& v) { Set(name_, v); }};
  Property<int> Height{[this] { return height_; }, [this](int v) { Set(height_, v); }};
  Property<TColor> Color{[this] { return color_; }, [this](TColor v) { Set(color_, v); }};
  Property<TFontStyles> Style{[this] { return style_; }, [this](TFontStyles v) { Set(style_, v); }};
  // Copies the settings of another font.
  void Assign(const TFont& other);
  // The GDI font for the current settings, made at first use.
  HFONT Handle();
  std::function<void()> OnChange;

 private:
  template <class T>
  void Set(T& field, const T& v) {
    if (field == v) return;
    field = v;
    Changed();
  }
  void Changed();
  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
  GdiObject<HFONT> handle_;
};

// What the controls below share: a caption, a colour, a font, enabling, and
// the creation of their window.
class TStdControl : public TWinControl {
 public:
  explicit TStdControl(TComponent* AOwner);
  Property<std::string> Caption{[this] { return caption_; }, [this](const std::string& v) { SetCaption(v); }};
  Property<TColor> Color{[this] { return color_; }, [this](TColor v) { SetColor(v); }};
  Property<bool> Enabled{[this] { return enabled_; }, [this](bool v) { SetEnabled(v); }};
  TFont Font;
  void ApplyLayout(const layout::Node& node) override;
  bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  // Mouse moves over the control reach OnMouseMove, at control coordinates.
  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  void Invalidate();

 protected:
  // Creates the window (a child of the form, at the control's bounds) and
  // subclasses it.
  void CreateChild(const char* window_class, DWORD style, DWORD ex_style = 0);
  virtual void SetCaption(const std::string& v);
  virtual void SetColor(TColor v);
  void SetEnabled(bool v);
  // The brush of the background colour, made again only when it changes.
  HBRUSH BackBrush();
  // WM_CTLCOLOR*: the control's colours on the DC.
  virtual LRESULT ControlColor(HDC dc);
  // For controls that draw themselves: WM_ERASEBKGND and WM_PAINT go to
  // Paint, which fills every pixel. True when the message was one of them.
  bool HandlePaint(UINT msg, LRESULT& result);
  virtual void Paint(HDC dc) {}
  std::string caption_;
  TColor color_ = clBtnFace;
  bool enabled_ = true;
  bool tab_stop_ = false;

 private:
  GdiObject<HBRUSH> brush_;
  TColor brush_color_ = 0;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A rectangle of colour with a centred caption.
class TPanel : public TStdControl {
 public:
  explicit TPanel(TComponent* AOwner);
  TBevelCut BevelOuter = bvRaised;
  void ApplyLayout(const layout::Node& node) override;
  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  void Paint(HDC dc) override;
  MousePress press_;
};

// Text on the form's colour, its own colour, or (transparent) over what the
// form paints under it; the label draws its caption itself.
class TLabel : public TStdControl {
 public:
  explicit TLabel(TComponent* AOwner);
  bool Transparent = false;
  void ApplyLayout(const layout::Node& node) override;
  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  void Paint(HDC dc) override;
};

// A push button; OnClick when pressed.
class TButton : public TStdControl {
 public:
  explicit TButton(TComponent* AOwner);
  void ApplyLayout(const layout::Node& node) override;
  bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

// An option button. Becoming checked (by the program or by a click of the
// user) unchecks the other radio buttons of the same parent window and runs
// OnClick; checking a checked button runs nothing.
class TRadioButton : public TStdControl {
 public:
  explicit TRadioButton(TComponent* AOwner);
  Property<bool> Checked{[this] { return checked_; }, [this](bool v) { SetChecked(v); }};
  void ApplyLayout(const layout::Node& node) override;
  bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  void SetChecked(bool v);
  bool checked_ = false;
};

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto };

// The common-controls track bar. OnChange runs whenever the position
// changes, by the user or by the program, and only then.
class TTrackBar : public TStdControl {
 public:
  explicit TTrackBar(TComponent* AOwner);
  Property<int> Min{[this] { return min_; }, [this](int v) { SetRange(v, max_); }};
  Property<int> Max{[this] { return max_; }, [this](int v) { SetRange(min_, v); }};
  Property<int> Position{[this] { return position_; }, [this](int v) { SetPosition(v); }};
  Property<int> Frequency{[this] { return frequency_; }, [this](int v) { SetFrequency(v); }};
  Property<int> PageSize{[this] { return page_size_; }, [this](int v) { SetPageSize(v); }};
  void ApplyLayout(const layout::Node& node) override;
  bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  void SetRange(int min, int max);
  void SetPosition(int v);
  void SetFrequency(int v);
  void SetPageSize(int v);
  // Takes the window's position; OnChange when it differs from the last.
  void Sync();
  int min_ = 0, max_ = 10, position_ = 0, frequency_ = 1, page_size_ = 2, thumb_length_ = 0;
  TTrackBarOrientation orientation_ = trHorizontal;
  TTickMark tick_marks_ = tmBottomRight;
  TTickStyle tick_style_ = tsAuto;
};

// A holder of text taken from the clipboard, kept byte for byte as the
// clipboard gave it (line ends CR LF); its window shows the text when made
// visible.
class TRichEdit : public TStdControl {
 public:
  explicit TRichEdit(TComponent* AOwner);
  void ApplyLayout(const layout::Node& node) override;
  void Clear();
  // Inserts the clipboard's text at the end; nothing when it holds none.
  void PasteFromClipboard();
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The common dialog for choosing a file to open.
class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* AOwner);
  // Pairs of description and pattern, all separated by '|'.
  std::string Filter;
  // The chosen file as the system names it (any character); preselected in
  // the next dialog.
  std::wstring FileName;
  std::string InitialDir;
  std::string Title;
  // Shown when the user types a name too long for a path.
  std::string PathTooLongMessage;
  // Shows the dialog and waits; true when the user chose a file. A name
  // typed longer than a path may be is refused with a message, and the
  // dialog stays open.
  bool Execute();
  // FileName in code page 1250, for a message: "?" for each character the
  // code page lacks.
  std::string ShownFileName() const;
  void ApplyLayout(const layout::Node& node);
};
