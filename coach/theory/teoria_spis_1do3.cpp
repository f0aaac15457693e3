/*
 * Implements the chapters 1-3 contents screen: three hover areas light each chapter's plate, and
 * crossing the background repaints them normal.
 */
#include "coach/theory/teoria_spis_1do3.h"

#include <string>

#include "coach/shell/main_menu.h"
#include "shared/clock.h"

namespace {

// Where each chapter's lit plate is copied: over the plate drawn there.
const POINT kHoverAt[3] = {{120, 170}, {145, 287}, {121, 409}};

}  // namespace

COACH_SCREEN_UNIT(Teoria_spis_1do3_screen);

// Publishes Image2..Image4 MouseMove for chapters k = 0..2.
TTeoria_spis_1do3_screen::TTeoria_spis_1do3_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TTeoria_spis_1do3_screen",
                   {.close_stops_timers = false, .load_failure_stops_timers = false}) {
  for (int k = 0; k < 3; ++k)
    PublishHandler("Image" + std::to_string(k + 2) + "MouseMove",
                   [this, k](TObject*, TShiftState, int, int) { ChapterMouseMove(k); });
  LoadScreen();
}

void TTeoria_spis_1do3_screen::CreateScreen() {
  ChapterHover[0] = LoadScreenBitmap("rozdzial_1_big");
  ChapterHover[1] = LoadScreenBitmap("rozdzial_2_big");
  ChapterHover[2] = LoadScreenBitmap("rozdzial_3_big");
}

// Chapter 1's plate is drawn lit at activation without setting its hover flag.
void TTeoria_spis_1do3_screen::FormActivate(TObject*) {
  Refresh();
  Canvas()->Draw(kHoverAt[0].x, kHoverAt[0].y, ChapterHover[0].get());
}

void TTeoria_spis_1do3_screen::ChapterMouseMove(int k) {
  if (!hover_.Enter(k)) return;
  Canvas()->Draw(kHoverAt[k].x, kHoverAt[k].y, ChapterHover[k].get());
  DrawClock(Canvas()->Handle());
}

void TTeoria_spis_1do3_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  // The repaint wipes every lit plate, including the one drawn at activation.
  if (!hover_.Leave()) return;
  Refresh();
  DrawClock(Canvas()->Handle());
}
