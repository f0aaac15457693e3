// The theory page reader: the six chapters of the chosen group as labels with
// buttons on the left, the chapter's title line and one page of its text on
// the right, and the paging buttons DALEJ and WSTECZ, which turn the pages
// of the chapter shown.
#pragma once

#include <memory>

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"
#include "shared/screen_font.h"

// Where and in which fonts the page and its chapter's title are written.
inline constexpr RECT kPageTextRect{280, 115, 780, 530};
inline constexpr RECT kChapterTitleRect{318, 67, 640, 81};
inline constexpr ScreenFontSpec kPageFont{14, 400, kArial};
inline constexpr ScreenFontSpec kChapterTitleFont{14, 700, kArial};

// The page store: six page slots per chapter, each a zero-terminated text.
inline constexpr int kTheoryChapters = 18, kTheoryPageSlots = 6, kTheoryPageSize = 3000;

class TTeoria_nauka_screen : public TCoachScreen {
 public:
  explicit TTeoria_nauka_screen(TComponent* AOwner);

  int Chapter = 1;                                               // 1..18
  int Page = 1;                                                  // 1..PageCount of the chapter
  std::unique_ptr<TBitmap> ChapterLabels[kTheoryChapters];       // "N1".."N18"
  std::unique_ptr<TBitmap> ChapterLabelsHover[kTheoryChapters];  // "1_big".."18_big"
  GdiObject<HFONT> PageFont;
  GdiObject<HFONT> ChapterTitleFont;

  void CreateScreen() override;
  void FormActivate(TObject* Sender) override;
  void WMActivate(TMessage& Message) override;
  void FormPaint(TObject* Sender) {}
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  // The button or the label of position n (1..6), clicked or under the pointer.
  void PunktClick(int n);
  void PunktMouseMove(int n);
  void DALEJClick(TObject* Sender);
  void WSTECZClick(TObject* Sender);
  // Draws the page of the chapter with its frame: the six labels, the
  // paging buttons, the page text and the chapter's title.
  void ShowTheoryPage(int chapter, int page);

 private:
  void LoadChapterBitmaps();
  void FillTheoryPages();
  // Copies a label picture to label position n, at that position's size.
  void DrawLabel(int n, TBitmap* label);

  int ChapterBase = 0;  // ChapterGroup x 6: label position n stands for chapter ChapterBase + n
  // From 1, as chapters and pages.
  char TheoryPages[kTheoryChapters + 1][kTheoryPageSlots + 1][kTheoryPageSize] = {};
  int PageCount[kTheoryChapters + 1] = {};
  RECT PageTextRect{};
  RECT ChapterTitleRect{};
  // A label lights under the pointer and goes out again when the pointer
  // crosses the background, so that it lights again the next time; the label
  // of the chapter just chosen stays lit until the next page is drawn.
  HoverHighlight hover_{6};
  int ChosenPosition = 0;  // 1..6 while the chosen chapter's label is lit, 0 otherwise

  Control<TImage> WSTECZ{this, "WSTECZ"};
  Control<TImage> DALEJ{this, "DALEJ"};
};
