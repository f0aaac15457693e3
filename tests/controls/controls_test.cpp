// The class library's windowed controls on a form of their own, the file
// dialog answered from a timer, the registry read with read access only, and
// the directory and time helpers.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/forms.h"
#include "framework/registry.h"
#include "framework/stdctrls.h"
#include "framework/sysutils.h"
#include "framework/testkit/testkit.h"

namespace {

class TControlsTestForm : public TForm {
 public:
  explicit TControlsTestForm(TComponent* owner) : TForm(owner, "TControlsTestForm") {
    Publish("RadioClick", &TControlsTestForm::RadioClick);
    Publish("ButtonClick", &TControlsTestForm::ButtonClick);
    Publish("TrackChange", &TControlsTestForm::TrackChange);
    Publish("TrackKeyDown", &TControlsTestForm::TrackKeyDown);
    Publish("PanelClick", &TControlsTestForm::PanelClick);
    Publish("PanelDblClick", &TControlsTestForm::PanelDblClick);
    Publish("PanelMouseMove", &TControlsTestForm::PanelMouseMove);
    Load();
  }
  // Records the sender's Name on each OnClick, so a test can see both which radio button fired and
  // how many times.
  void RadioClick(TObject* sender) { radio_clicks.push_back(dynamic_cast<TComponent*>(sender)->Name); }
  void ButtonClick(TObject*) { ++button_clicks; }
  // Logs the position read while the event runs, so each entry is the value after that change.
  void TrackChange(TObject*) { changes.push_back(Track->Position); }
  // Only logs the key; it leaves the key unchanged, so the track bar still handles it.
  void TrackKeyDown(TObject*, WORD& key, TShiftState) { keys.push_back(key); }
  void PanelClick(TObject*) { ++panel_clicks; }
  void PanelDblClick(TObject*) { ++panel_double_clicks; }
  // Logs each move at the coordinates the event hands over; tests look these up as client points
  // of the panel.
  void PanelMouseMove(TObject*, TShiftState, int x, int y) { panel_moves.push_back({x, y}); }

  // Each Control is bound by name to a component of the loaded layout. Tests use it like a
  // pointer, through ->, get() or conversion to the plain control pointer.
  Control<TPanel> Panel1{this, "Panel1"};
  Control<TRadioButton> Radio1{this, "Radio1"}, Radio2{this, "Radio2"}, Radio3{this, "Radio3"};
  Control<TButton> Button1{this, "Button1"};
  Control<TTrackBar> Track{this, "Track"};
  Control<TLabel> Opaque{this, "Opaque"}, Clear{this, "Clear"}, Plain{this, "Plain"};
  Control<TRichEdit> Rich{this, "Rich"};
  Control<TOpenDialog> OpenDialog1{this, "OpenDialog1"};

  // Event logs that the handlers fill. They start empty in every test because SetUp builds a fresh
  // form.
  std::vector<std::string> radio_clicks;
  int button_clicks = 0, panel_clicks = 0, panel_double_clicks = 0;
  std::vector<std::pair<int, int>> panel_moves;
  std::vector<int> changes;
  std::vector<WORD> keys;
};

// One application serves the whole suite, and each test gets a new form. A test starts only after
// the form's queued messages and first paints have been handled.
class Controls : public ::testing::Test {
 protected:
  // Runs once before the first test, so the application exists and is initialized before any form
  // is created with it as owner.
  static void SetUpTestSuite() {
    app_ = new TApplication;
    app_->Initialize();
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }
  void SetUp() override {
    // The form is created with the application as its owner and is deleted again in TearDown.
    form_ = new TControlsTestForm(app_);
    form_->Show();
    // AwaitIdle waits until the form's messages are handled, so no layout paint or focus change
    // lands in a test's logs or pixels.
    ASSERT_TRUE(testkit::AwaitIdle(form_->Handle()));
  }
  // What must not change once the form has handled everything.
  ::testing::AssertionResult Steadily(const std::function<bool()>& holds, const std::string& what) const {
    // The check has to hold once the form has handled its pending messages and then keep holding;
    // a single true reading is not enough.
    return testkit::Steadily(form_->Handle(), holds, what);
  }
  void TearDown() override { delete form_; }

  static TApplication* app_;
  TControlsTestForm* form_ = nullptr;
};
TApplication* Controls::app_ = nullptr;

// Checked, as the program reads it and as the window shows it, of the three.
std::vector<bool> CheckedStates(TControlsTestForm* f) {
  std::vector<bool> out;
  for (TRadioButton* r : {f->Radio1.get(), f->Radio2.get(), f->Radio3.get()}) {
    // Compares the property with the window's own check state, reporting any mismatch by button
    // name, and still returns the program's view.
    EXPECT_EQ(bool(r->Checked), SendMessageA(r->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED) << r->Name;
    out.push_back(r->Checked);
  }
  return out;
}

// Radio1 is checked by the layout. Setting Checked from code fires OnClick only when the state
// actually changes.
TEST_F(Controls, RadioCheckedByTheProgramRunsOnClickOnlyWhenItChanges) {
  EXPECT_EQ(CheckedStates(form_), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(form_->radio_clicks.empty()) << "checked in the layout runs no handler";

  // Checking Radio2 unchecks Radio1 as part of the same group, and fires a single OnClick.
  form_->Radio2->Checked = true;
  EXPECT_EQ(form_->radio_clicks, std::vector<std::string>{"Radio2"});
  EXPECT_EQ(CheckedStates(form_), (std::vector<bool>{false, true, false}));

  form_->Radio2->Checked = true;  // already checked: nothing
  EXPECT_EQ(form_->radio_clicks.size(), 1u);
  EXPECT_EQ(CheckedStates(form_), (std::vector<bool>{false, true, false}));
}

TEST_F(Controls, RadioClickedByTheUserIsCheckedAndRunsOnClickOnce) {
  // A real mouse click at client point (7, 8), which lies inside the button.
  testkit::Click(form_->Radio3->Handle(), 7, 8);
  EXPECT_EQ(form_->radio_clicks, std::vector<std::string>{"Radio3"});
  EXPECT_EQ(CheckedStates(form_), (std::vector<bool>{false, false, true}));

  testkit::Click(form_->Radio3->Handle(), 7, 8);  // the checked one: nothing
  // A second click on the checked button changes nothing, so the log has to stay at one entry
  // after the messages are handled.
  EXPECT_TRUE(Steadily([&] { return form_->radio_clicks.size() == 1; }, "no second OnClick"));
  EXPECT_EQ(CheckedStates(form_), (std::vector<bool>{false, false, true}));
}

TEST_F(Controls, ButtonClickRunsOnClick) {
  // Clicks at client point (30, 12) inside the button; the handler counts it once.
  testkit::Click(form_->Button1->Handle(), 30, 12);
  EXPECT_EQ(form_->button_clicks, 1);
}

TEST_F(Controls, TrackBarChangesOnlyWhenThePositionChanges) {
  TTrackBar* t = form_->Track;
  // The range maximum is read from the window, so the clamping below is measured against the real
  // control.
  EXPECT_EQ(SendMessageA(t->Handle(), TBM_GETRANGEMAX, 0, 0), 100);
  t->Position = 0;  // the position it has
  EXPECT_TRUE(form_->changes.empty());
  t->Position = 50;
  t->Position = 50;
  t->Position = 150;  // beyond the maximum: the maximum
  // Traced: 0 is the current position, so no event; 50 logs 50; 50 again logs nothing; 150 is
  // clamped to 100 and logs 100. The result is {50, 100}.
  EXPECT_EQ(form_->changes, (std::vector<int>{50, 100}));
  EXPECT_EQ(SendMessageA(t->Handle(), TBM_GETPOS, 0, 0), 100);

  t->Position = 40;
  // Clears the log after moving to 40, so only the keyboard step is measured.
  form_->changes.clear();
  t->SetFocus();
  testkit::PressKey(form_->Handle(), VK_RIGHT);
  EXPECT_EQ(form_->keys, std::vector<WORD>{VK_RIGHT});
  // One press of VK_RIGHT steps the position by one, from 40 to 41, and the key handler sees the
  // key once.
  EXPECT_EQ(form_->changes, std::vector<int>{41});
  EXPECT_EQ(t->Position, 41);

  // Disabled while it has the focus: the form takes the keys.
  t->Enabled = false;
  // Disabling the focused track bar hands the focus to the form itself.
  EXPECT_EQ(GetFocus(), form_->Handle());
  testkit::PressKey(form_->Handle(), VK_RIGHT);
  // With the track bar disabled, the key changes neither the position nor the key log, which keeps
  // its single entry.
  EXPECT_TRUE(
      Steadily([&] { return t->Position == 41 && form_->keys.size() == 1; }, "the track bar takes no key"));
}

// Code page 1250: "Zażółć gęślą jaźń" and "ŹDŹBŁO ŚWIĘTE".
const char kPolishLines[] =
    "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r\n"
    "\x8F"
    "D\x8F"
    "B\xA3O \x8CWI\xCATE\r\n";

// Puts the text on the clipboard as CF_TEXT, NUL included. After SetClipboardData the clipboard
// owns the memory, so it is not freed here.
void PutTextOnClipboard(const std::string& text) {
  // ASSERT_TRUE returns from this void helper on failure, so nothing below runs without an open
  // clipboard.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(mem), text.c_str(), text.size() + 1);
  GlobalUnlock(mem);
  SetClipboardData(CF_TEXT, mem);
  CloseClipboard();
}

// A large paste of code page 1250 bytes has to come back unchanged. After Clear, a second paste
// must give exactly the same size, which shows Clear left nothing behind.
TEST_F(Controls, RichEditHoldsPastedTextByteForByte) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += kPolishLines;  // some 6 KB
  PutTextOnClipboard(text);
  TRichEdit* r = form_->Rich;
  r->PasteFromClipboard();
  EXPECT_EQ(r->Text(), text);
  r->Clear();
  EXPECT_EQ(r->Text(), "");
  r->PasteFromClipboard();
  EXPECT_EQ(r->Text().size(), text.size()) << "Clear leaves nothing behind";
  // The rich edit stays hidden, so the round trip does not depend on it being shown.
  EXPECT_FALSE(IsWindowVisible(r->Handle()));
}

// Pixels of a window's client area that are (nearly) white.
int WhitePixels(const testkit::Pixels& px) {
  // Counts pixels whose three channels are all above 200, so anti-aliased edges of white text
  // count too.
  int n = 0;
  for (COLORREF c : px.data) n += GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200;
  return n;
}

TEST_F(Controls, PanelDrawsItsColourAndCentredCaption) {
  TPanel* p = form_->Panel1;
  testkit::Pixels px;
  // No bevel, black, a white caption in the middle: the outer pixels on
  // each side are bare.
  auto black_with_caption = [&] {
    px = testkit::Capture(p->Handle());
    // The panel must be 160 pixels wide and show more than 30 white pixels of caption. Columns 0–4
    // and 155–159 must be pure black on every row, so no bevel edge is drawn.
    if (px.width != 160 || WhitePixels(px) <= 30) return false;
    for (int y = 0; y < px.height; ++y)
      for (int x : {0, 1, 2, 3, 4, 155, 156, 157, 158, 159})
        if (px.at(x, y) != RGB(0, 0, 0)) return false;
    return true;
  };
  // Eventually retries the capture until painting catches up; the last lambda adds the white count
  // to the failure message.
  EXPECT_TRUE(testkit::Eventually(black_with_caption, "a black panel with its white caption in the middle",
                                  [&] { return std::to_string(WhitePixels(px)) + " white pixels"; }));

  p->Color = RGBColor(0, 128, 0);
  p->Caption = "";
  EXPECT_TRUE(testkit::Eventually(
      [&] {
        px = testkit::Capture(p->Handle());
        // The centre pixel (80, 20) must show the new green, and with the caption emptied no white
        // pixel may remain.
        return px.at(80, 20) == RGB(0, 128, 0) && WhitePixels(px) == 0;
      },
      "a green panel without a caption"));
}

// The background brush that Radio1 gives its form for painting.
HBRUSH RadioBrush(TControlsTestForm* f) {
  // Asks the form for the brush exactly as Windows does for a radio button, sending
  // WM_CTLCOLORSTATIC with the button's DC and handle. The DC is released before the brush is
  // returned.
  HDC dc = GetDC(f->Radio1->Handle());
  auto brush =
      reinterpret_cast<HBRUSH>(SendMessageA(f->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                            reinterpret_cast<LPARAM>(f->Radio1->Handle())));
  ReleaseDC(f->Radio1->Handle(), dc);
  return brush;
}

// Five hundred rounds of changes to caption, colour and font. Each replaced font and brush has to
// be deleted, so the count of GDI objects stays flat.
TEST_F(Controls, RunTimeChangesOfCaptionColourAndFontKeepGdiObjectsFlat) {
  TPanel* p = form_->Panel1;
  TLabel* l = form_->Opaque;
  ASSERT_TRUE(testkit::AwaitIdle(form_->Handle()));
  // The count is taken only after the form is idle, so pending paints do not shift the baseline.
  const int before = testkit::GdiObjectCount();
  // The first handles are kept only to check afterwards that they were deleted; GetObjectType
  // returns 0 for a handle that no longer exists.
  HFONT first = p->Font.Handle(), first_label = l->Font.Handle();
  const HBRUSH first_brush = RadioBrush(form_);
  for (int i = 0; i < 500; ++i) {
    p->Caption = i % 2 ? "WWWW" : "MM";
    p->Color = i % 2 ? RGBColor(0, 0, 0) : RGBColor(0, 0, 128);
    p->Font.Height = i % 2 ? -19 : -16;
    l->Font.Style = i % 2 ? TFontStyles(fsBold) : 0;
    l->Color = i % 2 ? clRed : clYellow;
    form_->Radio1->Color = i % 2 ? clBlack : clRed;
    // Waits at i = 0, 50, …, 450, ten times in all, so paints really create and use the new
    // brushes and fonts during the loop.
    if (i % 50 == 0) {
      ASSERT_TRUE(testkit::AwaitIdle(form_->Handle()));  // paints with the new brushes and fonts
    }
  }
  ASSERT_TRUE(testkit::AwaitIdle(form_->Handle()));
  EXPECT_EQ(GetObjectType(first), 0u) << "the replaced font is deleted";
  EXPECT_EQ(GetObjectType(first_label), 0u);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(l->Handle(), WM_GETFONT, 0, 0)), l->Font.Handle())
      << "the window has the new font";
  EXPECT_EQ(GetObjectType(first_brush), 0u) << "the brush of the old colour is deleted";
  EXPECT_EQ(GetObjectType(RadioBrush(form_)), static_cast<DWORD>(OBJ_BRUSH));
  // Allows two objects above the starting count.
  EXPECT_LE(testkit::GdiObjectCount(), before + 2) << "no more objects than before";
}

TEST_F(Controls, LabelsShowTheirColourTheFormsOrWhatLiesUnder) {
  // Right of the short caption: the label's own background.
  const struct {
    const char* label;
    int y;
    COLORREF expected;
  } cases[] = {{"Opaque", 110, RGB(255, 0, 0)},
               {"Clear", 140, RGB(255, 255, 255)},
               {"Plain", 270, RGB(255, 255, 255)}};
  // At x = 340, right of each short caption: Opaque shows its own red, while Clear and Plain show
  // white.
  for (const auto& c : cases)
    EXPECT_TRUE(testkit::Eventually([&] { return testkit::PixelAt(form_->Handle(), 340, c.y) == c.expected; },
                                    std::string(c.label) + "'s colour right of its caption"));

  // A new caption over the form's picture, and the old one gone.
  auto inked = [&] {
    // Counts non-white pixels in the area x 200–349, y 130–149, which covers the Clear label at y
    // 140.
    const testkit::Pixels px = testkit::Capture(form_->Handle());
    int n = 0;
    for (int y = 130; y < 150; ++y)
      for (int x = 200; x < 350; ++x) n += px.at(x, y) != RGB(255, 255, 255);
    return n;
  };
  // Ten wide letters ink well over 20 pixels. Emptying the caption must bring the count back to 0,
  // so the old text is erased.
  form_->Clear->Caption = "WWWWWWWWWW";
  EXPECT_TRUE(testkit::Eventually([&] { return inked() > 20; }, "the new caption"));
  form_->Clear->Caption = "";
  EXPECT_TRUE(testkit::Eventually([&] { return inked() == 0; }, "the old caption is gone"));
}

TEST_F(Controls, LabelDrawsItsCaptionAsCodePage1250) {
  // "Zażółć gęślą" in code page 1250, whatever the system's code page is.
  TLabel* l = form_->Plain;
  // The caption is given as raw code page 1250 bytes.
  l->Caption = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9";
  LOGFONTA lf{};
  // Reads the font's LOGFONT to check that its character set is EASTEUROPE_CHARSET, so the bytes
  // are drawn as that code page.
  GetObjectA(l->Font.Handle(), sizeof lf, &lf);
  EXPECT_EQ(lf.lfCharSet, EASTEUROPE_CHARSET);

  // The same text, drawn from UTF-16 with the label's font on the form's white.
  TBitmap expected;
  // The reference bitmap has the label's size. The same text is drawn from UTF-16 with the label's
  // font, with the same flags and a transparent background.
  expected.SetSize(l->Width, l->Height);
  HDC dc = expected.Canvas()->Handle();
  {
    ScopedSelect font(dc, l->Font.Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(clWindowText));
    RECT r{0, 0, l->Width, l->Height};
    DrawTextW(dc, L"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105", -1, &r, DT_LEFT | DT_WORDBREAK);
  }
  // The form's pixels at the label's Left and Top have to match the reference bitmap.
  EXPECT_TRUE(testkit::ShowsBitmap(form_->Handle(), {l->Left, l->Top}, expected));
}

TEST_F(Controls, PanelReportsMouseMovesAndClicks) {
  // Other moves may also be logged along the way, so the test searches for the target point
  // instead of checking the last entry.
  ASSERT_TRUE(testkit::MoveMouse(form_->Panel1->Handle(), 30, 20));
  const auto seen = form_->panel_moves;
  EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(30, 20)), seen.end())
      << "the move at the panel's own point";
  testkit::Click(form_->Panel1->Handle(), 40, 10);
  // A single click at (40, 10) brings the click count to 1.
  EXPECT_EQ(form_->panel_clicks, 1);
  // A double click: one click more, and one double click.
  testkit::AwaitDoubleClickTime();
  const DWORD start = GetTickCount();
  // The two clicks carry explicit time stamps 100 ms apart, so their gap does not depend on how
  // fast the test runs. The first brings panel_clicks to 2, and the second is reported as the
  // double click.
  testkit::ClickStamped(form_->Panel1->Handle(), 40, 10, start);
  testkit::ClickStamped(form_->Panel1->Handle(), 40, 10, start + 100);
  EXPECT_TRUE(Steadily([&] { return form_->panel_double_clicks == 1 && form_->panel_clicks == 2; },
                       "one click more and one double click"));
}

// The file dialog of this process, answered from a thread timer that also
// runs inside the dialog's own message loop.
struct DialogAnswer {
  // A list of {a, b} runs: type a and OK, type b and OK, then cancel. Each tick does only one of
  // these steps.
  std::vector<std::wstring> names;  // typed into the dialog in turn, each with OK; then cancel
  // Index of the next name to type; afterwards it tells how many names were used.
  size_t typed = 0;
  std::string shown;                  // the file name the dialog showed at first
  std::vector<std::string> messages;  // message boxes shown over the dialog
  // Set on the first tick that finds the file dialog, so shown holds the dialog's starting name
  // only.
  bool answered = false;
};
// A timer callback takes no user pointer, so the answer is passed through this global. It is set
// only while ExecuteAnswered runs.
DialogAnswer* g_answer = nullptr;

// A visible dialog window of this process: the file dialog (with its name
// box) or a message box over it.
struct DialogSearch {
  bool file_dialog;
  HWND found = nullptr;
};

// EnumWindows callback. It matches a visible window of this process with the standard dialog class
// "#32770". The file-name box cmb13 tells the file dialog apart from a message box. Returning
// FALSE stops at the first match.
BOOL CALLBACK FindDialogWindow(HWND hwnd, LPARAM lp) {
  auto* s = reinterpret_cast<DialogSearch*>(lp);
  // A longer class name is cut to 15 characters and then cannot equal "#32770".
  char cls[16];
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == GetCurrentProcessId() && GetClassNameA(hwnd, cls, sizeof cls) && std::string(cls) == "#32770" &&
      IsWindowVisible(hwnd) && (GetDlgItem(hwnd, cmb13) != nullptr) == s->file_dialog) {
    s->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// Returns the first matching top-level window, or null when none is up.
HWND FindDialog(bool file_dialog) {
  DialogSearch search{file_dialog};
  EnumWindows(FindDialogWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A message box is handled first, because it blocks the file dialog under it: its text is logged
// and it is dismissed with OK. Otherwise the next name is typed and OK is pressed, or the dialog
// is cancelled once every name is used.
void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR id, DWORD) {
  if (!g_answer) return;
  if (HWND box = FindDialog(false)) {
    g_answer->messages.push_back(testkit::MessageBoxText(box));
    // Posted, not sent, so this tick returns before the box handles it.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return;
  }
  HWND dlg = FindDialog(true);
  if (!dlg) return;
  if (!g_answer->answered) {
    wchar_t buf[MAX_PATH] = {};
    // CDM_GETSPEC reads the file name currently in the name box.
    SendMessageW(dlg, CDM_GETSPEC, MAX_PATH, reinterpret_cast<LPARAM>(buf));
    g_answer->shown = std::string(buf, buf + wcslen(buf));  // the test's names are ASCII
    g_answer->answered = true;
  }
  if (g_answer->typed == g_answer->names.size()) {
    PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
  } else {
    const std::wstring& name = g_answer->names[g_answer->typed++];
    SendMessageW(dlg, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(name.c_str()));
    // Posted, so the dialog handles OK after this tick returns; a refusal can then open a message
    // box, which the next tick answers.
    PostMessageA(dlg, WM_COMMAND, IDOK, 0);
  }
}

bool ExecuteAnswered(TOpenDialog* d, DialogAnswer& answer) {
  g_answer = &answer;
  // A thread timer with no window, firing every 200 ms. Execute's modal loop dispatches its
  // WM_TIMER to AnswerDialog.
  const UINT_PTR timer = SetTimer(nullptr, 0, 200, AnswerDialog);
  const bool ok = d->Execute();
  // After Execute returns, the timer is killed and the global is cleared, so no later tick answers
  // a dialog.
  KillTimer(nullptr, timer);
  g_answer = nullptr;
  return ok;
}

std::wstring TempFolder() {
  wchar_t tmp[MAX_PATH];
  // GetTempPathW ends the path with a backslash, so callers append file names directly.
  GetTempPathW(MAX_PATH, tmp);
  return tmp;
}

void WriteText(const std::wstring& path) {
  // CREATE_ALWAYS overwrites any earlier file, so each run starts with the same five bytes.
  HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(f, "tekst", 5, &written, nullptr);
  CloseHandle(f);
}

TEST_F(Controls, OpenDialogReturnsTheChosenFileAndPreselectsItNextTime) {
  const std::wstring path = TempFolder() + L"lumetra_dialog.txt";
  WriteText(path);
  TOpenDialog* d = form_->OpenDialog1;
  EXPECT_EQ(d->Filter, "Pliki tekstowe (*.txt)|*.txt");

  DialogAnswer choose{{path}};
  // One name and then OK; FileName is compared case-insensitively, as paths are on Windows.
  ASSERT_TRUE(ExecuteAnswered(d, choose));
  ASSERT_TRUE(choose.answered);
  EXPECT_EQ(_wcsicmp(d->FileName.c_str(), path.c_str()), 0);

  DialogAnswer cancel;
  // With no names the first tick records the shown name and then cancels, so Execute returns
  // false.
  EXPECT_FALSE(ExecuteAnswered(d, cancel));
  ASSERT_TRUE(cancel.answered);
  // The name box starts with the previous choice.
  EXPECT_NE(cancel.shown.find("lumetra_dialog.txt"), std::string::npos) << cancel.shown;
  EXPECT_EQ(_wcsicmp(d->FileName.c_str(), path.c_str()), 0) << "a cancel keeps the previous choice";
  DeleteFileW(path.c_str());
}

TEST_F(Controls, OpenDialogGivesNamesBeyondTheCodePageAndRefusesOverLongPaths) {
  TOpenDialog* d = form_->OpenDialog1;
  // A name the code page cannot write comes back whole; a message shows it
  // as far as the code page can.
  const std::wstring beetle = TempFolder() + L"\u0416\u0443\u043a.txt";
  WriteText(beetle);
  DialogAnswer choose{{beetle}};
  ASSERT_TRUE(ExecuteAnswered(d, choose));
  EXPECT_EQ(_wcsicmp(d->FileName.c_str(), beetle.c_str()), 0);
  const std::string shown = d->ShownFileName();
  EXPECT_EQ(shown.substr(shown.size() - 7), "???.txt") << shown;
  DeleteFileW(beetle.c_str());

  // Typed names that are longer than a path may be, whole or with the
  // dialog's folder: each is refused with the message, and the dialog stays.
  d->PathTooLongMessage = "Sciezka za dluga";
  const std::wstring previous = d->FileName;
  // The first name has 3 + 300 + 4 = 307 characters, over MAX_PATH on its own. The second has 255
  // + 4 = 259, which fits alone but not with the dialog's folder in front.
  DialogAnswer too_long{{L"C:\\" + std::wstring(300, L'x') + L".txt", std::wstring(255, L'y') + L".txt"}};
  EXPECT_FALSE(ExecuteAnswered(d, too_long)) << "cancelled after the refusals";
  // Both names were typed and each was refused with the message, then the dialog was cancelled;
  // FileName keeps the earlier choice.
  EXPECT_EQ(too_long.typed, 2u);
  ASSERT_EQ(too_long.messages.size(), 2u);
  for (const auto& m : too_long.messages) EXPECT_EQ(m, "Sciezka za dluga");
  EXPECT_EQ(d->FileName, previous);
}

// ---------------------------------------------------------------- registry

constexpr char kTestKey[] = "Software\\LumetraTest\\controls_test";

// Each test gets a fresh key under HKEY_CURRENT_USER holding values of several types. TearDown
// deletes the whole parent tree.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    HKEY k;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
        ERROR_SUCCESS);
    // Sizes are in bytes: "C:\Lumetra" is 10 characters plus its NUL (11), "%TEMP%\x" is 8 plus
    // NUL (9), and "abc" is 3 with no NUL.
    auto set = [&](const char* name, DWORD type, const void* data, DWORD size) {
      RegSetValueExA(k, name, 0, type, static_cast<const BYTE*>(data), size);
    };
    set("InstallPath", REG_SZ, "C:\\Lumetra", 11);
    set("Expand", REG_EXPAND_SZ, "%TEMP%\\x", 9);
    set("Unterminated", REG_SZ, "abc", 3);  // stored without its NUL
    const DWORD n = 7;
    set("Count", REG_DWORD, &n, sizeof n);
    set("Blob", REG_BINARY, "\x01\x02", 2);
    RegCloseKey(k);
  }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\LumetraTest"); }
};

TEST_F(Registry, ReadStringGivesStringsAndRefusesOtherTypes) {
  TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  // The leading backslash makes the path start at the root key; the next test opens the same key
  // without one.
  ASSERT_TRUE(reg.OpenKey(std::string("\\") + kTestKey, false));
  const struct {
    const char* name;
    const char* expected;  // null: ERegistryException
  } cases[] = {{"InstallPath", "C:\\Lumetra"},
               {"Expand", "%TEMP%\\x"},
               {"Unterminated", "abc"},
               {"Missing", ""},
               {"Count", nullptr},
               {"Blob", nullptr}};
  // REG_EXPAND_SZ comes back unexpanded, the unterminated value still reads as "abc", and a
  // missing value gives "". DWORD and binary values throw.
  for (const auto& c : cases) {
    if (c.expected)
      EXPECT_EQ(reg.ReadString(c.name), c.expected) << c.name;
    else
      EXPECT_THROW(reg.ReadString(c.name), ERegistryException) << c.name;
  }
}

TEST_F(Registry, KeysAreOpenedForReadingOnly) {
  TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  // The key exists and opens, but writing through it is denied.
  ASSERT_TRUE(reg.OpenKey(kTestKey, false));
  const DWORD n = 1;
  EXPECT_EQ(
      RegSetValueExA(reg.CurrentKey(), "New", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&n), sizeof n),
      ERROR_ACCESS_DENIED);

  // A missing key is not created unless asked for, and then read-only too.
  const std::string absent = std::string(kTestKey) + "\\absent";
  // With create false an absent key is not opened, and the direct RegOpenKeyExA confirms it was
  // not created.
  EXPECT_FALSE(reg.OpenKey(absent, false));
  HKEY k;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, absent.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
  // With create true the key is created, but the handle still cannot write.
  ASSERT_TRUE(reg.OpenKey(absent, true));
  EXPECT_EQ(
      RegSetValueExA(reg.CurrentKey(), "New", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&n), sizeof n),
      ERROR_ACCESS_DENIED);
  reg.CloseKey();
  EXPECT_EQ(reg.CurrentKey(), nullptr);
  // Once CloseKey clears CurrentKey, ReadString gives "" instead of reading the closed key.
  EXPECT_EQ(reg.ReadString("InstallPath"), "");
}

// ------------------------------------------------------------- sysutils

TEST(SysUtils, FindFirstGivesTheSizeOfAFileAsSixtyFourBits) {
  // Checked at compile time, so sizes above 2 GB fit the field.
  static_assert(std::is_same_v<decltype(TSearchRec::Size), int64_t>);
  const std::string dir = testkit::TempFolder("lumetra_find");
  CreateDirectoryA((dir + "\\sub").c_str(), nullptr);
  // Written in binary mode so the file holds exactly 12345 bytes.
  std::ofstream(dir + "\\file.txt", std::ios::binary) << std::string(12345, 'x');

  TSearchRec rec;
  // FindFirst returns 0 on success and fills rec.
  ASSERT_EQ(FindFirst(dir + "\\file.txt", faAnyFile, rec), 0);
  EXPECT_EQ(rec.Size, 12345);
  EXPECT_EQ(rec.Name, "file.txt");
  FindClose(rec);

  // A missing file leaves the entry as it was.
  EXPECT_NE(FindFirst(dir + "\\none.txt", faAnyFile, rec), 0);
  // Still 12345 from the earlier match.
  EXPECT_EQ(rec.Size, 12345);

  // Without faDirectory, directories ("." ".." "sub") are passed over.
  std::vector<std::string> names;
  // Calls FindNext until it returns nonzero. The attribute mask 0 passes over ".", "..", and
  // "sub".
  for (int rc = FindFirst(dir + "\\*", 0, rec); rc == 0; rc = FindNext(rec)) names.push_back(rec.Name);
  FindClose(rec);
  EXPECT_EQ(names, std::vector<std::string>{"file.txt"});

  DeleteFileA((dir + "\\file.txt").c_str());
  RemoveDirectoryA((dir + "\\sub").c_str());
  RemoveDirectoryA(dir.c_str());
}

std::string SystemTimeText(const SYSTEMTIME* st) {
  char buf[64];
  // A null format uses the user's time format, and a null time means the current local time. The
  // count includes the NUL, hence n - 1.
  const int n = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, st, nullptr, buf, sizeof buf);
  return std::string(buf, n - 1);
}

TEST(SysUtils, TimeTextFollowsTheSystemsLongTimeFormat) {
  SYSTEMTIME st{};
  // Year, month and day are set only so the SYSTEMTIME is valid; only the time is formatted.
  st.wYear = 2000;
  st.wMonth = st.wDay = 1;
  st.wHour = 13;
  st.wMinute = 5;
  st.wSecond = 9;
  EXPECT_EQ(TimeToStr(EncodeTime(13, 5, 9, 0)), SystemTimeText(&st));
  // 40000 whole days are added, and the text stays the same.
  EXPECT_EQ(TimeToStr(40000.0 + EncodeTime(13, 5, 9, 0)), SystemTimeText(&st)) << "the date part is ignored";

  // The current time, from the clock and from Now(), unless a second passed.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Reads the clock text before and after. If it changed, a second passed in between and the
    // attempt is repeated, up to three times.
    const std::string before = SystemTimeText(nullptr);
    const std::string current = CurrentTimeText(), from_now = TimeToStr(Now());
    if (SystemTimeText(nullptr) != before) continue;
    EXPECT_EQ(current, before);
    EXPECT_EQ(from_now, before);
    return;
  }
  FAIL() << "the clock never stood still for a moment";
}

}  // namespace
