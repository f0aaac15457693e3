/*
 * The base of every sub-screen. The constructor publishes the common frame handlers by name, and
 * role_ decides how each one behaves. Back, minimise and close set fields of Main_menu_screen
 * (NextScreen, BackToMenu, ResumeCode) and then close the form; closing ends the modal showing and
 * returns control to the main menu's section loop. Dispatch intercepts WM_ACTIVATE and WM_CLOSE
 * before the framework sees them.
 */
#include "coach/shell/coach_screen.h"

#include "coach/shell/main_menu.h"
#include "common_texts.h"
#include "shared/failure_exit.h"
#include "shared/resource_bitmap.h"

TCoachScreen::TCoachScreen(TComponent* AOwner, const char* layout_name, ScreenRole role)
    : TForm(AOwner, layout_name), role_(role) {
  // The derived screen publishes its own handlers after these and only then calls LoadScreen, so
  // every name is known when the form is built.
  Publish("FormCreate", &TCoachScreen::FormCreate);
  Publish("FormActivate", &TCoachScreen::FormActivate);
  Publish("FormClose", &TCoachScreen::FormClose);
  Publish("BackClick", &TCoachScreen::BackClick);
  Publish("MinimalizujClick", &TCoachScreen::MinimalizujClick);
  Publish("ZamknijClick", &TCoachScreen::ZamknijClick);
  Publish("Timer1Timer", &TCoachScreen::Timer1Timer);
  Publish("Timer2Timer", &TCoachScreen::Timer2Timer);
  Publish("Image1MouseMove", &TCoachScreen::Image1MouseMove);
}

void TCoachScreen::LoadScreen() {
  Load();
}

void TCoachScreen::FormCreate(TObject*) {
  Left = 0;
  Top = 0;
  DoubleBuffered = true;
  // CreateScreen runs first, so a picture failing there ends the program before the Back face is
  // painted.
  CreateScreen();
  PaintBackButton();
}

void TCoachScreen::PaintBackButton() {
  TBitmap* face = Main_menu_screen->BackBitmap.get();
  TCanvas* c = Back->Canvas();
  // The main menu's "wstecz" bitmap serves as a brush pattern. The brush is cleared afterwards so
  // later fills on this canvas do not reuse the pattern.
  c->Brush.Bitmap = face;
  c->FillRect(Rect(0, 0, face->Width(), face->Height()));
  c->Brush.Bitmap = nullptr;
}

std::unique_ptr<TBitmap> TCoachScreen::LoadScreenBitmap(const char* name) {
  std::unique_ptr<TBitmap> b = LoadBitmapFromResource(name);
  if (!b) {
    // On screens whose role allows it, the timers are stopped before the failure exit.
    if (role_.load_failure_stops_timers) StopTimers();
    FailureExit(content::kLoadFailed, nullptr);
  }
  return b;
}

void TCoachScreen::PublishChoice(const std::string& icon, const std::string& label,
                                 std::function<void()> click, std::function<void()> move) {
  // The icon and the label get identical handler pairs, so a click or a move on either one acts
  // the same.
  for (const std::string& control : {icon, label}) {
    PublishHandler(control + "Click", [click](TObject*) { click(); });
    PublishHandler(control + "MouseMove", [move](TObject*, TShiftState, int, int) { move(); });
  }
}

void TCoachScreen::DrawIn(HDC dc, const char* text, RECT r, UINT format, int length) {
  DrawTextA(dc, text, length, &r, format);
}

void TCoachScreen::Timer(const char* name, bool enabled) {
  if (auto* t = Find<TTimer>(name)) t->Enabled = enabled;
}

void TCoachScreen::FormClose(TObject*, TCloseAction&) {
  if (role_.close_stops_timers) StopTimers();
}

void TCoachScreen::StopTimers() {
  Timer("Timer1", false);
  Timer("Timer2", false);
}

void TCoachScreen::BackClick(TObject*) {
  // Clearing ResumeCode makes the section loop end with a menu repaint instead of minimising the
  // application again.
  Main_menu_screen->ResumeCode = resume_code::kNone;
  // With a parent, the loop goes on and shows the parent next. Without one, BackToMenu = 1 ends
  // the loop.
  if (role_.parent)
    Main_menu_screen->NextScreen = role_.parent();
  else
    Main_menu_screen->BackToMenu = 1;
  if (role_.back_sets_idle) Idle = 1;
  Close();
}

void TCoachScreen::MinimalizujClick(TObject*) {
  // kNone means the screen takes no part in minimising, so the click is ignored.
  if (role_.resume_code == resume_code::kNone) return;
  if (role_.has_resume_flag) ResumeFlag = 1;
  Main_menu_screen->ResumeCode = role_.resume_code;
  Main_menu_screen->BackToMenu = 1;
  // NextScreen = this makes the resumed section loop, which skips the section's first screen, show
  // this very screen again.
  Main_menu_screen->NextScreen = this;
  Close();
}

void TCoachScreen::ZamknijClick(TObject*) {
  if (role_.zamknij_stops_timers) StopTimers();
  CloseProgramAndExit();
}

void TCoachScreen::Dispatch(TMessage& Message) {
  // With repaint_on_activate set, TForm::Dispatch never sees WM_ACTIVATE.
  if (role_.repaint_on_activate && Message.Msg == WM_ACTIVATE) {
    WMActivate(Message);
  } else if (Message.Msg == WM_CLOSE) {
    // Closing the window would end the screen's modal showing without a
    // successor for the section loop; a user who asks for it wants the
    // program to end.
    ZamknijClick(this);
  } else {
    TForm::Dispatch(Message);
  }
}
