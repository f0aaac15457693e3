// The pacer's window: start-up, display mode, help, opening a file and the
// settings panel with its tabs and options.
#include "pacer/pacer_window.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "common_texts.h"
#include "shared/install_record.h"
#include "launcher_texts.h"
#include "pacer_texts.h"
#include "shared/display_mode.h"
#include "shared/failure_exit.h"
#include "shared/resource_bitmap.h"
#include "shared/screen_font.h"
#include "pacer/text_file.h"

TLumetra* Lumetra = nullptr;

using namespace pacer_layout;

TLumetra::TLumetra(TComponent* AOwner) : TForm(AOwner, "TLumetra") {
  Application->OnRestore = [this](TObject* s) { OnRestore(s); };
  // A minimise from outside is the minimise button's, desktop mode included.
  Application->OnMinimizeRequest = [this](TObject* s) { MinimalizujClick(s); };
  Publish("FormCreate", &TLumetra::FormCreate);
  Publish("FormActivate", &TLumetra::FormActivate);
  Publish("FormKeyDown", &TLumetra::FormKeyDown);
  Publish("FormKeyPress", &TLumetra::FormKeyPress);
  Publish("FormKeyUp", &TLumetra::FormKeyUp);
  Publish("TloMouseMove", &TLumetra::TloMouseMove);
  Publish("MinimalizujClick", &TLumetra::MinimalizujClick);
  Publish("ZamknijClick", &TLumetra::ZamknijClick);
  Publish("SchematClick", &TLumetra::SchematClick);
  Publish("TekstClick", &TLumetra::TekstClick);
  Publish("KolorClick", &TLumetra::KolorClick);
  Publish("OtworzClick", &TLumetra::OtworzClick);
  Publish("OtworzMouseMove", &TLumetra::OtworzMouseMove);
  Publish("Minus_minusClick", &TLumetra::Minus_minusClick);
  Publish("MinusClick", &TLumetra::MinusClick);
  Publish("PlusClick", &TLumetra::PlusClick);
  Publish("Plus_plusClick", &TLumetra::Plus_plusClick);
  Publish("StartClick", &TLumetra::StartClick);
  Publish("PauzaClick", &TLumetra::PauzaClick);
  Publish("StopClick", &TLumetra::StopClick);
  Publish("UstawieniaMouseMove", &TLumetra::UstawieniaMouseMove);
  Publish("Image1MouseMove", &TLumetra::Image1MouseMove);
  Publish("Image2MouseMove", &TLumetra::Image2MouseMove);
  Publish("Image3MouseMove", &TLumetra::Image3MouseMove);
  Publish("Image4MouseMove", &TLumetra::Image4MouseMove);
  Publish("PomocClick", &TLumetra::PomocClick);
  Publish("RadioButton1Click", &TLumetra::RadioButton1Click);
  Publish("RadioButton2Click", &TLumetra::RadioButton2Click);
  Publish("RadioButton3Click", &TLumetra::RadioButton3Click);
  Publish("TrackBar1Change", &TLumetra::TrackBar1Change);
  Publish("TrackBar1KeyDown", &TLumetra::TrackBar1KeyDown);
  Publish("Timer1Timer", &TLumetra::Timer1Timer);
  Publish("Timer2Timer", &TLumetra::Timer2Timer);
  Publish("Timer_pauseTimer", &TLumetra::Timer_pauseTimer);
  Publish("SchowekClick", &TLumetra::SchowekClick);
  Publish("SchowekMouseMove", &TLumetra::SchowekMouseMove);
  Publish("Memo1Exit", &TLumetra::Memo1Exit);
  Load();
}

// Releases the display interface and stops all three timers, so that no tick draws after it. Fail,
// OnRestore and MinimalizujClick hand this method on as their cleanup.
void TLumetra::ReleaseDirectDraw() {
  ::ReleaseDirectDraw(DirectDrawObject);
  Timer1->Enabled = false;
  Timer2->Enabled = false;
  Timer_pause->Enabled = false;
}

void TLumetra::Fail(const char* message) {
  FailureExit(message, [this] { ReleaseDirectDraw(); });
}

void TLumetra::FormCreate(TObject*) {
  // The desktop's mode is saved before the switch to 800 by 600, which keeps the desktop's own
  // bits per pixel.
  SaveDesktopMode();
  if (!InitDirectDraw(DirectDrawObject)) Fail(content::kDirectDrawFailed);
  if (!SetScreenMode(DirectDrawObject, 800, 600, DesktopMode.BitsPerPixel)) Fail(content::kModeRefused);
  // Each bitmap field is paired with its resource name, and any load that fails ends the program
  // through Fail.
  const std::pair<std::unique_ptr<TBitmap>*, const char*> bitmaps[] = {{&SchematTab, "menu_schemat"},
                                                                       {&TekstTab, "menu_tekst"},
                                                                       {&KolorTab, "menu_kolor"},
                                                                       {&BlackBitmap, "black"},
                                                                       {&SettingsStrip, "ustawienia"}};
  for (const auto& [field, name] : bitmaps)
    if (!(*field = LoadBitmapFromResource(name))) Fail(content::kLoadFailed);
  // The three sizes of the FONT tab are made here, once: an option only
  // chooses one of them.
  for (int i = 0; i < 3; ++i) {
    TextFonts[i] = CreateScreenFont(pacer_layout::kTextFonts[i]);
    HDC dc = Canvas()->Handle();
    ScopedSelect font(dc, TextFonts[i].get());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // The widest character of each size feeds WordFits' quick check. For example, with a widest
    // character of 20 pixels and scheme 1's 598-pixel line, a word of up to 28 characters passes
    // without being measured, since (28 + 1) × 20 = 580 ≤ 598.
    WidestCharacter[i] = metrics.tmMaxCharWidth;
  }
  // The medium size is the text font until a FONT option chooses another.
  TextFont = TextFonts[1].get();
  LabelFont = CreateScreenFont(pacer_layout::kLabelFont);
  ProgressFont = CreateScreenFont(pacer_layout::kProgressFont);
  ClockFont = CreateScreenFont(pacer_layout::kClockFont);
  CaptionFont = CreateScreenFont(pacer_layout::kCaptionFont);
  // The option captions, in silver, into the three tab pictures.
  struct TabTexts {
    TBitmap* picture;
    const char* const* captions;
    const char* note;
  } tabs[] = {{SchematTab.get(), content::SchemeCaptions, content::SchemeNote},
              {TekstTab.get(), content::LineLengthCaptions, content::LineLengthNote},
              {KolorTab.get(), content::FontCaptions, nullptr}};
  for (const auto& t : tabs) {
    HDC dc = t.picture->Canvas()->Handle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(192, 192, 192));
    ScopedSelect font(dc, CaptionFont.get());
    for (int i = 0; i < 3; ++i) {
      RECT r = OptionRects[i];
      DrawTextA(dc, t.captions[i], -1, &r, DT_WORDBREAK);
    }
    if (t.note) {
      RECT r = NoteRect;
      DrawTextA(dc, t.note, -1, &r, DT_WORDBREAK);
    }
  }
  // These stay hidden until the pointer reaches the settings strip (UstawieniaMouseMove), and
  // CloseSettings hides them again.
  for (TControl* c : {static_cast<TControl*>(RadioButton1.get()), static_cast<TControl*>(RadioButton2.get()),
                      static_cast<TControl*>(RadioButton3.get()), static_cast<TControl*>(Schemat.get()),
                      static_cast<TControl*>(Tekst.get()), static_cast<TControl*>(Kolor.get())})
    c->Visible = false;
  // 300000 / 400 gives 750 ms per line, the pace at the nominal 400 words per minute.
  Timer1->Interval = pacer::kInitialInterval;
  // A word wider than the scheme's line is broken where it stops fitting.
  Lines.WordFits = [this](const char* word, int length) { return WordFits(word, length); };
  OpenDialog1->PathTooLongMessage = content::kPathTooLong;
  DoubleBuffered = true;
}

void TLumetra::FormActivate(TObject*) {
  // The timers are enabled on every activation, but the focus is moved only on the first one,
  // through the static flag.
  Timer1->Enabled = true;
  Timer2->Enabled = true;
  // As the window is first shown the keyboard goes to its first control
  // that takes it, the track bar (the option buttons are hidden).
  static bool first = true;
  if (std::exchange(first, false)) TrackBar1->SetFocus();
}

void TLumetra::OnRestore(TObject*) {
  // Back to the pacer's own screen mode after a restore, with the same cleanup should the switch
  // fail.
  SetProgramMode(DirectDrawObject, [this] { ReleaseDirectDraw(); });
}

void TLumetra::MinimalizujClick(TObject*) {
  // The panel opens only under the pointer: it comes back closed.
  CloseSettings();
  Application->Minimize();
  // The window is minimised before the desktop's mode is set back.
  SetDesktopMode(DirectDrawObject, [this] { ReleaseDirectDraw(); });
}

void TLumetra::ZamknijClick(TObject*) {
  // Releasing the display interface gives the desktop its own mode back.
  ::ReleaseDirectDraw(DirectDrawObject);
  std::exit(0);
}

void TLumetra::PomocClick(TObject* Sender) {
  // The help opens over the desktop: the pacer minimises as Minimalizuj does.
  MinimalizujClick(Sender);
  // Without an install record the pacer shows the message and stays minimised.
  const auto folder = ReadInstallPath();
  if (!folder) {
    ShowMessage(content::kNotInstalled);
    return;
  }
  // A help that did not open leaves nothing in the pacer's place: it comes
  // back, with its mode, as from the task bar.
  if (!OpenInstalledHelp(Handle(), *folder)) Application->Restore();
}

void TLumetra::StartNewText() {
  // A new text starts its measurement afresh: an empty ring, a zero speed with the warm-up on, and
  // no words counted.
  History.Reset();
  Meter = {};
  Lines.WordCount = 0;
}

bool TLumetra::OpenTextFile(const std::wstring& path) {
  uint64_t size = 0;
  auto source = TextFileSource::Open(path, size);
  // On failure TextFile is left as it was. Both callers close it first.
  if (!source) return false;
  TextFile.Open(std::move(source), size);
  return true;
}

void TLumetra::LoadFirstChunk() {
  // Fills the window from the start of the newly opened file, then shows Panel1 in place of Panel4
  // and Panel5.
  Lines.Refill(TextFile);
  Panel4->Visible = false;
  Panel5->Visible = false;
  Panel1->Visible = true;
}

void TLumetra::OtworzClick(TObject*) {
  // The old text is closed and stopped before the dialog opens. Because ClearWindow leaves an
  // empty window, a cancelled dialog makes the next tick end the text at once.
  TextFile.Close();
  StartNewText();
  StopClick(this);
  Lines.ClearWindow();
  TrackBar1->Position = 0;
  if (!OpenDialog1->Execute()) return;
  if (OpenTextFile(OpenDialog1->FileName))
    LoadFirstChunk();
  else
    ShowMessage(std::string(content::kCannotOpen) + OpenDialog1->ShownFileName());
}

void TLumetra::UstawieniaMouseMove(TObject*, TShiftState, int, int) {
  // SettingsClosed keeps further pointer moves from opening the panel again while it is open.
  if (!SettingsClosed) return;
  SettingsClosed = false;
  SettingsOpen = true;
  Schemat->Visible = true;
  Tekst->Visible = true;
  Kolor->Visible = true;
  // Refresh repaints the window, so the current line and the clock are drawn again after it.
  Refresh();
  DrawCurrentLine();
  DrawClock();
  RadioButton1->Visible = true;
  RadioButton2->Visible = true;
  RadioButton3->Visible = true;
  // The panel reopens on the tab that was last active.
  switch (ActiveTab) {
    case Tab::Schemat:
      SchematClick(this);
      break;
    case Tab::Tekst:
      TekstClick(this);
      break;
    case Tab::Kolor:
      KolorClick(this);
      break;
  }
}

void TLumetra::CloseSettings() {
  if (!SettingsOpen) return;
  SettingsOpen = false;
  SettingsClosed = true;
  for (TControl* c : {static_cast<TControl*>(RadioButton1.get()), static_cast<TControl*>(RadioButton2.get()),
                      static_cast<TControl*>(RadioButton3.get()), static_cast<TControl*>(Schemat.get()),
                      static_cast<TControl*>(Tekst.get()), static_cast<TControl*>(Kolor.get())})
    c->Visible = false;
  // The closed strip is drawn over where the panel's picture stood.
  Canvas()->Draw(StripAt.x, StripAt.y, SettingsStrip.get());
}

void TLumetra::ShowTab(Tab tab, int choice, TBitmap* picture) {
  ActiveTab = tab;
  // `choice` must lie in 1..3, since it indexes these three buttons.
  TRadioButton* buttons[3] = {RadioButton1, RadioButton2, RadioButton3};
  buttons[choice - 1]->Checked = true;  // runs its click handler when it was not selected
  Canvas()->Draw(PanelAt.x, PanelAt.y, picture);
}

void TLumetra::SchematClick(TObject*) {
  ShowTab(Tab::Schemat, SchemeChoice, SchematTab.get());
}

void TLumetra::TekstClick(TObject*) {
  ShowTab(Tab::Tekst, LineLengthChoice, TekstTab.get());
}

void TLumetra::KolorClick(TObject*) {
  ShowTab(Tab::Kolor, FontChoice, KolorTab.get());
}

void TLumetra::ApplyOption(int option) {
  // `option` is 1..3, the radio button chosen on the active tab.
  switch (ActiveTab) {
    case Tab::Schemat:
      SchemeChoice = option;
      // Choosing scheme 2 or 3 ends any replay and sends the rows, and for scheme 3 the pen, back
      // to the top. History writing restarts at slot 0, so the recorded scheme 3 positions match
      // the new lines. Scheme 1 keeps no positions, so nothing is reset for it.
      if (option >= 2) {
        History.Mode = pacer::ReplayMode::Normal;
        Scheme.Row = 0;
        if (option == 3) Scheme.PenX = 0;
        History.HistoryWrite = 0;
      }
      break;
    case Tab::Tekst: {
      // Characters after which a line closes. For example, option 2 gives Lines.LineThreshold 20.
      const int thresholds[3] = {12, 20, 28};
      LineLengthChoice = option;
      Lines.LineThreshold = thresholds[option - 1];
      break;
    }
    case Tab::Kolor:
      // FontChoice and TextFont change together, since WordFits indexes WidestCharacter by
      // FontChoice − 1 and measures with TextFont.
      FontChoice = option;
      TextFont = TextFonts[option - 1].get();
      break;
  }
}

void TLumetra::OtworzMouseMove(TObject*, TShiftState, int, int) {
  // Panel2 is shown while the pointer is over the open button. Pointer moves over Tlo hide it and
  // Panel3 again.
  Panel2->Visible = true;
}

void TLumetra::TloMouseMove(TObject*, TShiftState, int, int) {
  Panel3->Visible = false;
  Panel2->Visible = false;
}

void TLumetra::SchowekClick(TObject*) {
  Panel4->Visible = false;
  Panel5->Visible = false;
  StartNewText();
  // The old text is stopped before the paste, and the track bar is set back to 0.
  StopClick(this);
  RichEdit1->Clear();
  RichEdit1->PasteFromClipboard();
  Lines.ClearWindow();
  TrackBar1->Position = 0;
  const std::string& text = RichEdit1->Text();
  // The pasted text goes through temp.txt in the working folder. If the file cannot be opened for
  // writing, its attributes are set to archive only and the open is tried once more.
  FILE* out = std::fopen("temp.txt", "wb");
  if (!out) {
    SetFileAttributesA("temp.txt", FILE_ATTRIBUTE_ARCHIVE);
    out = std::fopen("temp.txt", "wb");
  }
  // If it still cannot be opened, nothing is written, and whatever temp.txt already holds is what
  // gets opened below.
  if (out) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  TextFile.Close();
  // If the open fails, the window stays cleared and the next tick ends the text. Panel1 is shown
  // in either case.
  if (OpenTextFile(L"temp.txt")) Lines.Refill(TextFile);
  Panel1->Visible = true;
}

void TLumetra::SchowekMouseMove(TObject*, TShiftState, int, int) {
  Panel3->Visible = true;
}

void TLumetra::Memo1Exit(TObject*) {
  // The text file is closed whenever the memo loses the focus.
  TextFile.Close();
}
