#include "coach/theory/teoria_spis.h"

#include <algorithm>
#include <iterator>

#include "coach_texts.h"
#include "coach/shell/main_menu.h"
#include "coach/theory/teoria_nauka.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

// Where each group's lit label is copied: over the plate drawn there.
const POINT kHoverAt[3] = {{130, 170}, {160, 288}, {133, 414}};
// The hot spots of each group: its icon and its label.
const char* const kIcons[3] = {"Image2", "Image3", "Image4"};
const char* const kLabels[3] = {"Image5", "Image6", "Image7"};

}  // namespace

COACH_SCREEN_UNIT(Teoria_spis_screen);

TTeoria_spis_screen::TTeoria_spis_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TTeoria_spis_screen",
                   {.resume_code = resume_code::kTheoryContents, .load_failure_stops_timers = false}) {
  for (int g = 0; g < 3; ++g)
    PublishChoice(
        kIcons[g], kLabels[g], [this, g] { GroupClick(g); }, [this, g] { GroupMouseMove(g); });
  LoadScreen();
}

void TTeoria_spis_screen::CreateScreen() {
  GroupHover[0] = LoadScreenBitmap("rozdzialy1do3_big");
  GroupHover[1] = LoadScreenBitmap("rozdzialy4do6_big");
  GroupHover[2] = LoadScreenBitmap("rozdzialy7do9_big");
  GroupFont = CreateScreenFont(kGroupFont);
  GroupNumberRect = kGroupNumberRect;
  for (int k = 0; k < 6; ++k) GroupTitleRects[k] = GroupTitleRect(k);
}

void TTeoria_spis_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TTeoria_spis_screen::GroupClick(int g) {
  Main_menu_screen->ChapterGroup = g;
  Main_menu_screen->NextScreen = Teoria_nauka_screen;
  Close();
}

void TTeoria_spis_screen::GroupMouseMove(int g) {
  if (!hover_.Enter(g)) return;
  Canvas()->Draw(kHoverAt[g].x, kHoverAt[g].y, GroupHover[g].get());
  DrawChapterGroup(g);
  DrawClock(Canvas()->Handle());
}

void TTeoria_spis_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  if (!hover_.Leave()) return;
  Refresh();
  DrawClock(Canvas()->Handle());
}

// Transparent, over the texts' area as the background picture shows it (no
// title of another group stays under them), and with prefix processing, so
// that the "&" of the last title of group 3 underlines the blank after it
// instead of being drawn.
void TTeoria_spis_screen::DrawChapterGroup(int g) {
  RECT panel[7];
  panel[0] = GroupNumberRect;
  std::copy(std::begin(GroupTitleRects), std::end(GroupTitleRects), panel + 1);
  Refresh(panel);
  HDC dc = Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, GroupFont.get());
  DrawIn(dc, content::GroupNumbers[g], GroupNumberRect);
  for (int k = 0; k < 6; ++k) DrawIn(dc, content::GroupTitles[6 * g + k], GroupTitleRects[k]);
}
