#include "wybor_sprawdzianu.h"

#include <cstring>

#include "main_menu.h"
#include "sprawdzian.h"

namespace {

HoverHighlight hover(8);
HFONT TestInfoFont = nullptr;
const RECT TestInfoTitleRect{493, 152, 770, 180};
const RECT TestInfoCountRect{493, 200, 770, 223};
const RECT TestInfoPartsRect{493, 222, 770, 260};

// Where each test's lit label is copied.
const POINT kHoverAt[8] = {{234, 50},  {201, 111}, {177, 178}, {160, 243},
                           {144, 312}, {134, 383}, {129, 454}, {128, 524}};

// The tables of the eight tests, in code page 1250.
const char* const kTitles[8] = {
    "\" KATASTROFA W MIKROSKALI \"",
    "\" SYNESTEZJA, czyli eksplozja zmys\xb3\xf3w \"",
    "\" ZIEMIA BEZ LUDZI \"",
    "\" Wi\xea"
    "cej po\xb3\xb9"
    "cze\xf1 tanich linii lotniczych \"",
    "\" SPOS\xd3"
    "B NA GENIUSZA [1/3] \"",
    "\" SPOS\xd3"
    "B NA GENIUSZA [2/3] \"",
    "\" SPOS\xd3"
    "B NA GENIUSZA [3/3] \"",
    "\" Kom\xf3rki i internet wypieraj\xb9 z firm telefoni\xea tradycyjn\xb9 \"",
};
const char* const kWordCounts[8] = {"573", "947", "1286", "702", "730", "1022", "1105", "628"};
const int kParts[8] = {3, 4, 5, 3, 3, 4, 5, 3};

// Icon and label of each test, with their click and hover handlers.
const char* const kIcons[8] = {"Sprawdzian_1", "Sprawdzian_2", "Sprawdzian_3", "Sprawdzian_4",
                               "Sprawdzian_5", "Sprawdzian_6", "Sprawdzian_7", "Image10"};
const char* const kLabels[8] = {"Image2", "Image3", "Image4", "Image5",
                                "Image6", "Image7", "Image8", "Image9"};

}  // namespace

TWybor_sprawdzianu_screen::TWybor_sprawdzianu_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TWybor_sprawdzianu_screen", {15, nullptr, false, false, false, true}) {
  for (int k = 0; k < 8; ++k) {
    for (const char* control : {kIcons[k], kLabels[k]}) {
      PublishHandler(std::string(control) + "Click", [this, k](TObject*) { TestClick(k); });
      PublishHandler(std::string(control) + "MouseMove",
                     [this, k](TObject*, TShiftState, int, int) { TestMouseMove(k); });
    }
  }
  LoadScreen();
}

void TWybor_sprawdzianu_screen::CreateScreen() {
  for (int k = 0; k < 8; ++k)
    HoverTestBitmaps[k] = LoadScreenBitmap(("Spr_big_" + std::to_string(k + 1)).c_str());
  for (int k = 0; k < 8; ++k) std::strcpy(TestTitles[k], kTitles[k]);
  for (int k = 0; k < 8; ++k)
    std::snprintf(TestPartsText[k], sizeof TestPartsText[k],
                  "[Tekst sk\xb3"
                  "ada si\xea z %d cz\xea\x9c"
                  "ci]",
                  kParts[k]);
  for (int k = 0; k < 8; ++k) std::strcpy(TestWordCountText[k], kWordCounts[k]);
  TestInfoFont = CreateScreenFont(14, 400, "Arial");
}

void TWybor_sprawdzianu_screen::FormActivate(TObject*) {
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TWybor_sprawdzianu_screen::TestClick(int k) {
  Main_menu_screen->TestNumber = k;
  Main_menu_screen->NextScreen = Sprawdzian_screen;
  Close();
}

void TWybor_sprawdzianu_screen::TestMouseMove(int k) {
  if (!hover.Enter(k)) return;
  DrawTestInfo(k);
  Canvas()->Draw(kHoverAt[k].x, kHoverAt[k].y, HoverTestBitmaps[k]);
}

void TWybor_sprawdzianu_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  if (!hover.Leave()) return;
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TWybor_sprawdzianu_screen::DrawTestInfo(int k) {
  HDC dc = Canvas()->Handle();
  SetBkColor(dc, RGB(243, 239, 167));
  SelectObject(dc, TestInfoFont);
  RECT r = TestInfoTitleRect;
  DrawTextA(dc, TestTitles[k], -1, &r, DT_WORDBREAK);
  r = TestInfoPartsRect;
  DrawTextA(dc, TestPartsText[k], -1, &r, DT_WORDBREAK);
  r = TestInfoCountRect;
  DrawTextA(dc, TestWordCountText[k], -1, &r, DT_WORDBREAK);
}
