// The pacer's one window: a plain-text file of the user's own shown line
// by line, full screen, at an adjustable pace, in one of three display
// schemes, with the measured speed, the progress, pause and replay.
#pragma once

#include <memory>

#include <string>

#include "pacer/engine/chunk_reader.h"
#include "framework/forms.h"
#include "framework/gdi.h"
#include "pacer/engine/line_builder.h"
#include "pacer/engine/pace.h"
#include "pacer/pacer_layout.h"
#include "framework/stdctrls.h"

// The display-mode interface, held here by pointer only (see shared/display_mode.h).
struct IDirectDraw2;

class TLumetra : public TForm {
 public:
  explicit TLumetra(TComponent* AOwner);

  // Window, start-up and the settings panel.
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void OnRestore(TObject* Sender);
  void MinimalizujClick(TObject* Sender);
  void ZamknijClick(TObject* Sender);
  void PomocClick(TObject* Sender);
  void OtworzClick(TObject* Sender);
  void UstawieniaMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) { CloseSettings(); }
  void Image2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) { CloseSettings(); }
  void Image3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) { CloseSettings(); }
  void SchematClick(TObject* Sender);
  void TekstClick(TObject* Sender);
  void KolorClick(TObject* Sender);
  void RadioButton1Click(TObject* Sender) { ApplyOption(1); }
  void RadioButton2Click(TObject* Sender) { ApplyOption(2); }
  void RadioButton3Click(TObject* Sender) { ApplyOption(3); }
  void OtworzMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void TloMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  // The clipboard loader: published, but no control of the layout runs it.
  void SchowekClick(TObject* Sender);
  void SchowekMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Memo1Exit(TObject* Sender);

  // Pacing.
  void StartClick(TObject* Sender);
  void PauzaClick(TObject* Sender);
  void StopClick(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Timer_pauseTimer(TObject* Sender);

  // Displays.
  void DrawCurrentLine();
  void DrawSpeed();
  void DrawProgress();
  void DrawClock();
  void Timer2Timer(TObject* Sender);

  // Speed steps, the track bar and the keys.
  void PlusClick(TObject* Sender) { Step(pacer::SpeedStep::Plus); }
  void Plus_plusClick(TObject* Sender) { Step(pacer::SpeedStep::PlusPlus); }
  void MinusClick(TObject* Sender) { Step(pacer::SpeedStep::Minus); }
  void Minus_minusClick(TObject* Sender) { Step(pacer::SpeedStep::MinusMinus); }
  void TrackBar1Change(TObject* Sender);
  void TrackBar1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void Image4MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void FormKeyPress(TObject* Sender, char& Key);
  void FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);

  // The display-mode interface of this program (the desktop mode it goes
  // back to is the shared DesktopMode).
  IDirectDraw2* DirectDrawObject = nullptr;

 private:
  enum class Tab { Schemat, Tekst, Kolor };
  void ReleaseDirectDraw();
  [[noreturn]] void Fail(const char* message);
  void CloseSettings();
  void ShowTab(Tab tab, int choice, TBitmap* picture);
  void ApplyOption(int option);
  // A new text: no line of the text before to replay, and a new
  // measurement of the speed.
  void StartNewText();
  // Wipes the reading area: every line drawn there.
  void ClearReadingArea();
  // The widest line the current scheme shows, in pixels, and whether a
  // word with its blank fits it in the current font.
  int SchemeLineWidth() const;
  bool WordFits(const char* word, int length);
  // Draws a label white on black, or erases it (null).
  void DrawLabel(const RECT& r, const char* text);
  void ReadNextChunk();
  void BuildNextLine();
  void ReplayHistoryLine();
  void Step(pacer::SpeedStep step);
  // Opens a file for pacing; false when it cannot be opened.
  bool OpenTextFile(const std::wstring& path);
  void LoadFirstChunk();

  // Pictures and fonts, made once.
  std::unique_ptr<TBitmap> SchematTab;
  std::unique_ptr<TBitmap> TekstTab;
  std::unique_ptr<TBitmap> KolorTab;
  std::unique_ptr<TBitmap> SettingsStrip;
  std::unique_ptr<TBitmap> BlackBitmap;
  GdiObject<HFONT> TextFonts[3];  // the FONT options: small, medium, large
  int WidestCharacter[3] = {};    // of each, in pixels
  HFONT TextFont = nullptr;       // the one of TextFonts chosen, which owns it
  GdiObject<HFONT> LabelFont, ProgressFont, ClockFont, CaptionFont;

  // The settings.
  Tab ActiveTab = Tab::Schemat;
  int SchemeChoice = 2, LineLengthChoice = 2, FontChoice = 2;
  bool SettingsOpen = false, SettingsClosed = true;

  // The text and its pacing.
  pacer::ChunkReader TextFile;
  pacer::LineBuilder Lines;
  pacer::SpeedMeter Meter;
  pacer::LineHistory History;
  pacer::SchemePositions Scheme;
  pacer::PlayState PlayState = pacer::PlayState::Stopped;
  int BlinkPhase = 1;
  bool FirstClockTick = true;

  // Speed steps, track bar and keys.
  double StepFactor = 1.0;
  uint64_t SeekOffset = 0;
  bool TrackBarGuard = false, SpaceToggle = false, KeyReleased = true;

  Control<TTimer> Timer1{this, "Timer1"}, Timer2{this, "Timer2"}, Timer_pause{this, "Timer_pause"};
  Control<TTrackBar> TrackBar1{this, "TrackBar1"};
  Control<TRadioButton> RadioButton1{this, "RadioButton1"}, RadioButton2{this, "RadioButton2"},
      RadioButton3{this, "RadioButton3"};
  Control<TImage> Schemat{this, "Schemat"}, Tekst{this, "Tekst"}, Kolor{this, "Kolor"};
  Control<TPanel> Panel1{this, "Panel1"}, Panel2{this, "Panel2"}, Panel3{this, "Panel3"},
      Panel4{this, "Panel4"}, Panel5{this, "Panel5"};
  Control<TRichEdit> RichEdit1{this, "RichEdit1"};
  Control<TOpenDialog> OpenDialog1{this, "OpenDialog1"};
};

extern TLumetra* Lumetra;
