/*
 * The main menu form and the program's shutdown paths. FormCreate turns the screen saver off,
 * saves the desktop mode, makes the display interface and loads the section highlights plus the
 * Back face that the sub-screens borrow. FormShow removes the splash and switches to the program's
 * mode. Each section button runs SectionLoop, which shows screens modally one after another,
 * following NextScreen, until one of them sets BackToMenu. A minimised screen leaves a ResumeCode
 * behind; the loop then minimises the application, and a later restore reopens that section at the
 * same screen.
 */
#include "coach/shell/main_menu.h"

#include <cstdlib>

#include "coach/about/about_screen.h"
#include "coach/shell/coach_screen.h"
#include "coach/shell/copy_table.h"
#include "coach_texts.h"
#include "common_texts.h"
#include "coach/exercises/cwiczenie_1.h"
#include "coach/shell/hover_highlight.h"
#include "coach/shell/intro.h"
#include "coach/shell/main_menu_layout.h"
#include "coach/reading_tests/podsumowanie_sprawdzianu.h"
#include "settings/settings.h"
#include "coach/reading_tests/sprawdzian.h"
#include "coach/reading_tests/sprawdzian_zrozumienie.h"
#include "coach/theory/teoria_nauka.h"
#include "coach/theory/teoria_spis.h"
#include "coach/exercises/wybor_cwiczenia.h"
#include "coach/reading_tests/wybor_sprawdzianu.h"
#include "coach/exercises/wybor_zestawu.h"
#include "shared/display_mode.h"
#include "shared/failure_exit.h"
#include "shared/resource_bitmap.h"
#include "shared/screen_font.h"
#include "shared/clock.h"
#include "framework/sysutils.h"

namespace {

// Section highlights: picture and where it is drawn.
struct SectionHover {
  std::unique_ptr<TBitmap> TMain_menu_screen::*picture;
  POINT at;
};
// The array is indexed by section in the order theory, exercises, tests, about. Highlight takes
// the same index for hover_'s flags.
const SectionHover kHovers[4] = {{&TMain_menu_screen::HoverTheory, main_menu_layout::kTheoryHoverAt},
                                 {&TMain_menu_screen::HoverExercises, main_menu_layout::kExercisesHoverAt},
                                 {&TMain_menu_screen::HoverTests, main_menu_layout::kTestsHoverAt},
                                 {&TMain_menu_screen::HoverAbout, main_menu_layout::kAboutHoverAt}};

}  // namespace

COACH_SCREEN_UNIT(Main_menu_screen);

TMain_menu_screen::TMain_menu_screen(TComponent* AOwner) : TForm(AOwner, "TMain_menu_screen") {
  // The form variable is set before FormCreate runs, so that a failure
  // there finds the form to clean up (CloseProgram releases the display
  // interface that FormCreate made).
  Main_menu_screen = this;
  // Application-wide restore and minimise requests are routed to this form, whichever screen is
  // showing.
  Application->OnRestore = [this](TObject* s) { OnRestoreHandler(s); };
  Application->OnMinimizeRequest = [this](TObject* s) { OnMinimizeRequestHandler(s); };
  Publish("FormCreate", &TMain_menu_screen::FormCreate);
  Publish("FormShow", &TMain_menu_screen::FormShow);
  Publish("FormActivate", &TMain_menu_screen::FormActivate);
  Publish("FormClose", &TMain_menu_screen::FormClose);
  Publish("TeoriaClick", &TMain_menu_screen::TeoriaClick);
  Publish("CwiczeniaClick", &TMain_menu_screen::CwiczeniaClick);
  Publish("SprawdzianyClick", &TMain_menu_screen::SprawdzianyClick);
  Publish("AboutClick", &TMain_menu_screen::AboutClick);
  Publish("Image1Click", &TMain_menu_screen::Image1Click);
  Publish("Image2Click", &TMain_menu_screen::Image2Click);
  Publish("Image3Click", &TMain_menu_screen::Image3Click);
  Publish("Image4Click", &TMain_menu_screen::Image4Click);
  Publish("TeoriaMouseMove", &TMain_menu_screen::TeoriaMouseMove);
  Publish("CwiczeniaMouseMove", &TMain_menu_screen::CwiczeniaMouseMove);
  Publish("SprawdzianyMouseMove", &TMain_menu_screen::SprawdzianyMouseMove);
  Publish("AboutMouseMove", &TMain_menu_screen::AboutMouseMove);
  // Each ImageN is routed to the same move handler as one section button, so the two controls
  // share one hover flag.
  Publish("Image1MouseMove", &TMain_menu_screen::TeoriaMouseMove);
  Publish("Image2MouseMove", &TMain_menu_screen::CwiczeniaMouseMove);
  Publish("Image3MouseMove", &TMain_menu_screen::SprawdzianyMouseMove);
  Publish("Image4MouseMove", &TMain_menu_screen::AboutMouseMove);
  Publish("Main_menu_screenMouseMove", &TMain_menu_screen::Main_menu_screenMouseMove);
  Publish("MinimalizujClick", &TMain_menu_screen::MinimalizujClick);
  Publish("Image5Click", &TMain_menu_screen::Image5Click);
  Publish("ZamknijClick", &TMain_menu_screen::ZamknijClick);
  Publish("Timer1Timer", &TMain_menu_screen::Timer1Timer);
  Load();
}

void TMain_menu_screen::ReleaseAndClose() {
  CloseProgram(this);
}

void TMain_menu_screen::FormCreate(TObject*) {
  SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, 0);
  SaveDesktopMode();
  if (!InitDirectDraw(DirectDrawObject)) CourseFailure(content::kDirectDrawFailed);
  FillChapterTitles();
  const std::pair<std::unique_ptr<TBitmap>*, const char*> bitmaps[] = {{&HoverTheory, "Wstep_big"},
                                                                       {&HoverExercises, "Cwiczenia_big"},
                                                                       {&HoverTests, "Testy_big"},
                                                                       {&HoverAbout, "About_big"},
                                                                       {&BackBitmap, "wstecz"}};
  // A picture that fails to load calls CourseFailure. Main_menu_screen is already set at that
  // point, so the cleanup can reach this form.
  for (const auto& [field, name] : bitmaps)
    if (!(*field = LoadBitmapFromResource(name))) CourseFailure(content::kLoadFailed);
  ClockFont = CreateScreenFont(kClockFont);
  DoubleBuffered = true;
}

void TMain_menu_screen::FillChapterTitles() {
  CopyTable(ChapterTitles, content::ChapterTitles);
}

void TMain_menu_screen::FormShow(TObject*) {
  SleepShowing(2000);
  // The splash is deleted here and the pointer nulled. WinMain's own delete after RunApplication
  // then finds null and does nothing.
  if (Intro_programu) {
    delete Intro_programu;
    Intro_programu = nullptr;
  }
  Main_menu_screen_image->Left = 0;
  Main_menu_screen_image->Top = 0;
  SetProgramMode(DirectDrawObject, [this] { ReleaseAndClose(); });
  DrawClock(Canvas()->Handle());
}

void TMain_menu_screen::FormActivate(TObject*) {
  Timer1->Enabled = true;
  DrawClock(Canvas()->Handle());
}

void TMain_menu_screen::FormClose(TObject*, TCloseAction&) {
  CloseProgram(this);
}

void TMain_menu_screen::SectionLoop(TForm* first, std::initializer_list<TForm*> section_screens) {
  // BackToMenu is cleared on each entry, because the previous loop ended with it set.
  BackToMenu = 0;
  // On a resume, the section's first screen is skipped: the minimised screen left itself in
  // NextScreen.
  if (ResumeCode == resume_code::kNone) first->ShowModal();
  while (BackToMenu == 0) NextScreen->ShowModal();
  // The screens are closed whichever way the loop ended, so none is left showing.
  for (TForm* f : section_screens) f->Close();
  // A ResumeCode that is still set means a screen was minimised, so the menu minimises the
  // application too. Back clears the code and leads to a plain repaint instead.
  if (ResumeCode != resume_code::kNone) {
    MinimalizujClick(this);
  } else {
    Refresh();
    DrawClock(Canvas()->Handle());
  }
}

void TMain_menu_screen::TeoriaClick(TObject*) {
  SectionLoop(Teoria_spis_screen, {Teoria_nauka_screen, Teoria_spis_screen});
}

void TMain_menu_screen::CwiczeniaClick(TObject*) {
  SectionLoop(Wybor_zestawu_screen, {Wybor_cwiczenia_screen, Cwiczenie_1_screen, Wybor_zestawu_screen});
}

void TMain_menu_screen::SprawdzianyClick(TObject*) {
  SectionLoop(Wybor_sprawdzianu_screen, {Sprawdzian_screen, Sprawdzian_zrozumienie_screen,
                                         Podsumowanie_sprawdzianu_screen, Wybor_sprawdzianu_screen});
}

void TMain_menu_screen::AboutClick(TObject*) {
  SectionLoop(About_screen, {About_screen});
}

void TMain_menu_screen::Highlight(int section) {
  if (!hover_.Enter(section)) return;
  const SectionHover& h = kHovers[section];
  // The pointer to member picks this section's bitmap from the form.
  Canvas()->Draw(h.at.x, h.at.y, (this->*h.picture).get());
  DrawClock(Canvas()->Handle());
}

void TMain_menu_screen::Main_menu_screenMouseMove(TObject*, TShiftState, int, int) {
  if (!hover_.Leave()) return;
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TMain_menu_screen::MinimalizujClick(TObject*) {
  Application->Minimize();
  SetDesktopMode(DirectDrawObject, [this] { ReleaseAndClose(); });
}

void TMain_menu_screen::Image5Click(TObject* Sender) {
  MinimalizujClick(Sender);
  // No browser in the course's place: the course comes back, with its
  // mode, as from the task bar.
  if (!OpenWebSite(Handle(), BannerSiteAddress)) Application->Restore();
}

void TMain_menu_screen::ZamknijClick(TObject*) {
  CloseProgramAndExit();
}

void TMain_menu_screen::OnMinimizeRequestHandler(TObject*) {
  // A sub-screen shown modally minimises through its own handler, which records its resume code. A
  // screen whose role has kNone ignores the request.
  if (auto* screen = dynamic_cast<TCoachScreen*>(Application->ModalForm()))
    screen->MinimalizujClick(screen);
  else
    MinimalizujClick(this);
}

void TMain_menu_screen::OnRestoreHandler(TObject*) {
  SetProgramMode(DirectDrawObject, [this] { ReleaseAndClose(); });
  using namespace resume_code;
  // Each check tests one range of codes. For example, a code in the exercise range reruns
  // CwiczeniaClick, and its SectionLoop sees the code still set and shows NextScreen directly.
  if (ResumeCode >= kExercisesFirst && ResumeCode <= kExercisesLast) CwiczeniaClick(this);
  if (ResumeCode >= kTestsFirst && ResumeCode <= kTestsLast) SprawdzianyClick(this);
  if (ResumeCode > kTestsLast) TeoriaClick(this);
  if (ResumeCode == kAbout) AboutClick(this);
  // A section that was minimised again has minimised the application once
  // more: the menu shows only with the next restore.
  if (!Application->Minimized()) Show();
}

// The display interface is released and the clock stopped before the screens it draws on are
// deleted.
void CloseProgram(TMain_menu_screen* form) {
  ReleaseDirectDraw(form->DirectDrawObject);
  form->Timer1->Enabled = false;
  // Every sub-screen that is not showing modally is deleted.
  for (int i = 0; i < kSubScreenCount; ++i) {
    TForm* screen = SubScreen(i);
    // The screen whose handler runs this is left to the end of the process.
    if (screen && !screen->Modal()) delete screen;
  }
  // The table is cleared once its screens are gone.
  ClearSubScreens();
  form->Main_menu_screen_image->Visible = false;
  Application->Terminate();
}

void CloseProgramAndExit() {
  CloseProgram(Main_menu_screen);
  // Nothing may return to the handler's caller: the section loop and the
  // modal showing it runs in still hold screens that CloseProgram deleted.
  std::exit(0);
}

bool OpenWebSite(HWND owner, const char* address) {
  if (ShellOpen(owner, address)) return true;
  // The failure message ends with the address that did not open.
  ShowMessage(std::string(content::kSiteNotOpened) + address);
  return false;
}

void CourseFailure(const char* message) {
  FailureExit(message, [] {
    // The cleanup runs only once the menu exists; its constructor sets Main_menu_screen before
    // FormCreate, so failures there are covered.
    if (Main_menu_screen) CloseProgram(Main_menu_screen);
  });
}
