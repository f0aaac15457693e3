// The main menu: the hub of the course and the holder of the state that all
// screens share.
#pragma once

#include <memory>

#include "framework/forms.h"
#include "shared/clock.h"
#include "shared/display_mode.h"
#include "coach/shell/hover_highlight.h"
#include "coach/shell/screens.h"

class TMain_menu_screen : public TForm {
 public:
  explicit TMain_menu_screen(TComponent* AOwner);

  // Shared state, read and written by every screen.
  IDirectDraw2* DirectDrawObject = nullptr;
  std::unique_ptr<TBitmap> HoverTheory;
  std::unique_ptr<TBitmap> HoverExercises;
  std::unique_ptr<TBitmap> HoverTests;
  std::unique_ptr<TBitmap> HoverAbout;
  TForm* NextScreen = nullptr;
  int BackToMenu = 0;
  int ResumeCode = resume_code::kNone;
  std::unique_ptr<TBitmap> BackBitmap;
  int ChapterGroup = 0;
  char ChapterTitles[18][50] = {};
  int ExerciseNumber = 0;
  int TestNumber = 0;
  int TestWordCount = 0;
  double ReadingTimeMs = 0;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void TeoriaClick(TObject* Sender);
  void CwiczeniaClick(TObject* Sender);
  void SprawdzianyClick(TObject* Sender);
  void AboutClick(TObject* Sender);
  void Image1Click(TObject* Sender) { TeoriaClick(Sender); }
  void Image2Click(TObject* Sender) { CwiczeniaClick(Sender); }
  void Image3Click(TObject* Sender) { SprawdzianyClick(Sender); }
  void Image4Click(TObject* Sender) { AboutClick(Sender); }
  void TeoriaMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) { Highlight(0); }
  void CwiczeniaMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) { Highlight(1); }
  void SprawdzianyMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) { Highlight(2); }
  void AboutMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) { Highlight(3); }
  void Main_menu_screenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void MinimalizujClick(TObject* Sender);
  void Image5Click(TObject* Sender);
  void ZamknijClick(TObject* Sender);
  void Timer1Timer(TObject* Sender) { ClockTick(*this); }
  void OnRestoreHandler(TObject* Sender);
  // A minimise from outside the course (its task-bar button, the system's
  // keys) does what the shown screen's Minimalizuj does: that of the screen
  // whose modal showing runs innermost, or the menu's own outside a section.
  // The section loop ends as it does for the button, so that the restore
  // finds no screen still shown.
  void OnMinimizeRequestHandler(TObject* Sender);

  Control<TImage> Main_menu_screen_image{this, "Main_menu_screen"};
  Control<TTimer> Timer1{this, "Timer1"};

 private:
  void Highlight(int section);
  // Runs a section: its first screen, then NextScreen until BackToMenu.
  void SectionLoop(TForm* first, std::initializer_list<TForm*> section_screens);
  void FillChapterTitles();
  void ReleaseAndClose();  // CloseProgram, the cleanup of every failure exit

  // A section's icon and its label share one flag.
  HoverHighlight hover_{4};
};

// The shutdown: releases the display interface, stops the clock, deletes the
// other screens and asks the application to terminate.
void CloseProgram(TMain_menu_screen* form);
// The Zamknij of every screen: CloseProgram, then the end of the process.
[[noreturn]] void CloseProgramAndExit();
// The failure exit of the course: CloseProgram first, then the message.
[[noreturn]] void CourseFailure(const char* message);
// Asks the system to open a web site in the browser, with `owner` as the
// parent of its window; a site that nothing opened is named in a message.
// Whether the browser was asked.
bool OpenWebSite(HWND owner, const char* address);
