#include "coach/about/about_screen.h"

#include "coach/about/about_texts.h"
#include "coach/shell/main_menu.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

COACH_SCREEN_UNIT(About_screen);

TAbout_screen::TAbout_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TAbout_screen",
                   {.resume_code = resume_code::kAbout,
                    .has_resume_flag = true,
                    .repaint_on_activate = true,
                    .zamknij_stops_timers = false}) {
  Publish("Image2Click", &TAbout_screen::Image2Click);
  Publish("FormKeyDown", &TAbout_screen::FormKeyDown);
  LoadScreen();
}

void TAbout_screen::CreateScreen() {
  LegalFont = CreateScreenFont(kLegalFont);
  CreditsFont = CreateScreenFont(kCreditsFont);
}

void TAbout_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  ResumeFlag = 0;
  DrawAboutText();
}

// While the screen is being left by minimising or by the link, the menu has
// yet to read ResumeCode, which drawing would clear.
void TAbout_screen::WMActivate(TMessage&) {
  if (!ResumeFlag) DrawAboutText();
}

void TAbout_screen::DrawAboutText() {
  Main_menu_screen->ResumeCode = resume_code::kNone;
  Refresh();
  HDC dc = Canvas()->Handle();
  DrawClock(dc);
  SetBkMode(dc, TRANSPARENT);
  const std::string credits = CreditsText();
  SelectObject(dc, CreditsFont.get());
  DrawIn(dc, credits.c_str(), CreditsRect, DT_CENTER | DT_WORDBREAK);
  SelectObject(dc, LegalFont.get());
  DrawIn(dc, content::kLegalNoticeText, LegalRect);
}

// The link: the browser opens the producer's site while the screen is
// still shown, and the screen is left as by minimising; the section's loop
// then minimises the course. A site that nothing opened is named, and the
// screen stays.
void TAbout_screen::Image2Click(TObject* Sender) {
  if (OpenWebSite(Handle(), MakerSiteAddress)) MinimalizujClick(Sender);
}
