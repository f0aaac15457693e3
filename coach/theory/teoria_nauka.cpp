/*
 * Implements the theory page reader. Chapter and page texts are copied from the content tables
 * into a 1-based store at creation. Each activation picks the chapter group from the menu's
 * ChapterGroup, then ShowTheoryPage redraws the whole frame. Label clicks and paging change
 * Chapter and Page and redraw. Hover flags track which labels are lit, so only changed labels are
 * redrawn.
 */
#include "coach/theory/teoria_nauka.h"

#include <cstring>
#include <string>

#include "coach_texts.h"
#include "coach/shell/main_menu.h"
#include "coach/theory/teoria_spis.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

// FillTheoryPages copies whole kTheoryPageSize slots from the content tables, so both sides must
// agree on these sizes.
static_assert(kTheoryChapters == content::kChapterCount && kTheoryPageSlots == content::kTheoryPageSlots &&
              kTheoryPageSize == content::kTheoryPageSize);

// Label positions 1..6: where each label is drawn, and how many of its rows
// show (the last one stops at the bottom bar).
struct LabelPlace {
  int x, y, height;
};
// Slot 0 is unused so position n indexes directly; the sixth label shows only 30 rows.
const LabelPlace kLabelAt[7] = {
    {}, {60, 65, 50}, {70, 145, 50}, {75, 245, 50}, {75, 360, 50}, {70, 455, 50}, {60, 545, 30}};

TForm* Contents() {
  return Teoria_spis_screen;
}

}  // namespace

COACH_SCREEN_UNIT(Teoria_nauka_screen);

// Each position n has a button Punkt n and a label Image n+1, e.g. Punkt3 and Image4 both lead to
// PunktClick(3).
TTeoria_nauka_screen::TTeoria_nauka_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TTeoria_nauka_screen",
                   {.resume_code = resume_code::kTheoryPage,
                    .parent = Contents,
                    .has_resume_flag = true,
                    .repaint_on_activate = true}) {
  for (int n = 1; n <= 6; ++n)
    PublishChoice(
        "Punkt" + std::to_string(n), "Image" + std::to_string(n + 1), [this, n] { PunktClick(n); },
        [this, n] { PunktMouseMove(n); });
  Publish("DALEJClick", &TTeoria_nauka_screen::DALEJClick);
  Publish("WSTECZClick", &TTeoria_nauka_screen::WSTECZClick);
  // Empty handlers stop the paging buttons from acting as background.
  PublishHandler("DALEJMouseMove", [](TObject*, TShiftState, int, int) {});
  PublishHandler("WSTECZMouseMove", [](TObject*, TShiftState, int, int) {});
  Publish("FormPaint", &TTeoria_nauka_screen::FormPaint);
  LoadScreen();
}

// Starts on chapter 1, page 1 until the first activation sets the real chapter.
void TTeoria_nauka_screen::CreateScreen() {
  ChapterTitleRect = kChapterTitleRect;
  Chapter = 1;
  Page = 1;
  PageFont = CreateScreenFont(kPageFont);
  ChapterTitleFont = CreateScreenFont(kChapterTitleFont);
  PageTextRect = kPageTextRect;
  LoadChapterBitmaps();
  FillTheoryPages();
}

void TTeoria_nauka_screen::LoadChapterBitmaps() {
  for (int c = 1; c <= kTheoryChapters; ++c)
    ChapterLabels[c - 1] = LoadScreenBitmap(("N" + std::to_string(c)).c_str());
  for (int c = 1; c <= kTheoryChapters; ++c)
    ChapterLabelsHover[c - 1] = LoadScreenBitmap((std::to_string(c) + "_big").c_str());
}

// Pages are stored from index 1, so chapter c, page p comes from content entry [c-1][p-1].
void TTeoria_nauka_screen::FillTheoryPages() {
  for (int c = 1; c <= kTheoryChapters; ++c) {
    PageCount[c] = content::TheoryPageCounts[c - 1];
    for (int p = 1; p <= PageCount[c]; ++p)
      std::memcpy(TheoryPages[c][p], content::TheoryPageTexts[c - 1][p - 1], kTheoryPageSize);
  }
}

void TTeoria_nauka_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  // Group g covers chapters 6g+1..6g+6, e.g. group 2 gives base 12 and chapters 13..18.
  ChapterBase = Main_menu_screen->ChapterGroup * 6;
  DrawClock(Canvas()->Handle());
  // After a restore the chapter and page left at the minimise stay; otherwise the group's first
  // chapter opens at page 1.
  if (ResumeFlag != 1) {
    Chapter = ChapterBase + 1;
    Page = 1;
  }
  ShowTheoryPage(Chapter, Page);
  ResumeFlag = 0;
}

void TTeoria_nauka_screen::WMActivate(TMessage&) {
  Refresh();
  ShowTheoryPage(Chapter, Page);
}

void TTeoria_nauka_screen::DrawLabel(int n, TBitmap* label) {
  const LabelPlace& at = kLabelAt[n];
  BitBlt(Canvas()->Handle(), at.x, at.y, label->Width(), at.height, label->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TTeoria_nauka_screen::ShowTheoryPage(int chapter, int page) {
  TCanvas* canvas = Canvas();
  canvas->Pen.Style = psClear;
  canvas->Brush.Style = bsSolid;
  canvas->Brush.Color = static_cast<TColor>(kPageColour);
  // One pixel wider than PageTextRect on every side, so the old text is wiped with its edges.
  canvas->FillRect(RECT{279, 114, 781, 531});
  canvas->FillRect(ChapterTitleRect);
  DrawClock(canvas->Handle());
  for (int n = 1; n <= 6; ++n) DrawLabel(n, ChapterLabels[ChapterBase + n - 1].get());
  // Every label shows its normal face now: the pointer lights any again.
  hover_.Leave();
  // ShowTheoryPage draws every label normal, so no chosen label stays lit.
  ChosenPosition = 0;
  // Paging buttons show only where a page exists; on a one-page chapter both hide.
  WSTECZ->Visible = page > 1;
  DALEJ->Visible = page < PageCount[chapter];

  HDC dc = Canvas()->Handle();
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, kPageColour);
  SelectObject(dc, PageFont.get());
  DrawIn(dc, TheoryPages[chapter][page], PageTextRect);
  SelectObject(dc, ChapterTitleFont.get());
  // ChapterTitles is 0-based, the chapter 1-based.
  DrawIn(dc, Main_menu_screen->ChapterTitles[chapter - 1], ChapterTitleRect);
}

// The lit label is drawn after ShowTheoryPage, which draws all labels normal. ChosenPosition is
// set afterwards because that call resets it to 0.
void TTeoria_nauka_screen::PunktClick(int n) {
  Chapter = ChapterBase + n;
  Page = 1;
  ShowTheoryPage(Chapter, 1);
  DrawLabel(n, ChapterLabelsHover[Chapter - 1].get());
  ChosenPosition = n;
}

void TTeoria_nauka_screen::PunktMouseMove(int n) {
  // Draws only when Enter reports the label newly lit, so repeated moves do not redraw it.
  if (!hover_.Enter(n - 1)) return;
  DrawLabel(n, ChapterLabelsHover[ChapterBase + n - 1].get());
}

void TTeoria_nauka_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  // The lit positions are collected before Leave clears the flags; the chosen label is left out so
  // it stays lit.
  std::vector<int> lit;
  for (int n = 1; n <= 6; ++n)
    if (hover_.Lit(n - 1) && n != ChosenPosition) lit.push_back(n);
  if (!hover_.Leave()) return;
  // No repaint: it would wipe the page. The normal labels go back instead.
  for (const int n : lit) DrawLabel(n, ChapterLabels[ChapterBase + n - 1].get());
}

void TTeoria_nauka_screen::DALEJClick(TObject*) {
  // At the last page the click does nothing.
  if (Page < PageCount[Chapter]) {
    ++Page;
    ShowTheoryPage(Chapter, Page);
  }
}

void TTeoria_nauka_screen::WSTECZClick(TObject*) {
  if (Page > 1) {
    --Page;
    ShowTheoryPage(Chapter, Page);
  }
}
