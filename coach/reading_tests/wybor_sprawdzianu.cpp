/*
 * The chooser screen of the reading tests. The constructor wires eight icon-and-label pairs to
 * TestClick and TestMouseMove, and only then builds the form with LoadScreen. CreateScreen loads
 * the lit labels and fills each test's title, parts and word-count texts from the content
 * manifest. A move over a test lights it once through hover_ and draws its info panel; a move over
 * the background wipes both with a full Refresh. A click records the test in the main menu and
 * closes this screen, and the section loop then shows Sprawdzian_screen.
 */
#include "coach/reading_tests/wybor_sprawdzianu.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

#include "coach_texts.h"
#include "coach/shell/main_menu.h"
#include "coach/reading_tests/reading_tests_layout.h"
#include "coach/reading_tests/sprawdzian.h"
#include "shared/screen_font.h"
#include "shared/clock.h"

namespace {

const RECT TestInfoTitleRect = reading_layout::kTestInfoTitleRect;
const RECT TestInfoCountRect = reading_layout::kTestInfoCountRect;
const RECT TestInfoPartsRect = reading_layout::kTestInfoPartsRect;

// Where each test's lit label is copied.
const POINT kHoverAt[8] = {{234, 50},  {201, 111}, {177, 178}, {160, 243},
                           {144, 312}, {134, 383}, {129, 454}, {128, 524}};

// Icon and label of each test, with their click and hover handlers.
const char* const kIcons[8] = {"Sprawdzian_1", "Sprawdzian_2", "Sprawdzian_3", "Sprawdzian_4",
                               "Sprawdzian_5", "Sprawdzian_6", "Sprawdzian_7", "Image10"};
const char* const kLabels[8] = {"Image2", "Image3", "Image4", "Image5",
                                "Image6", "Image7", "Image8", "Image9"};

}  // namespace

COACH_SCREEN_UNIT(Wybor_sprawdzianu_screen);

TWybor_sprawdzianu_screen::TWybor_sprawdzianu_screen(TComponent* AOwner)
    : TCoachScreen(AOwner, "TWybor_sprawdzianu_screen", {.resume_code = resume_code::kTestChooser}) {
  // Each lambda captures k by value, so each pair reports its own test. This happens before
  // LoadScreen because the form finds its handlers by name while it is built.
  for (int k = 0; k < 8; ++k)
    PublishChoice(
        kIcons[k], kLabels[k], [this, k] { TestClick(k); }, [this, k] { TestMouseMove(k); });
  LoadScreen();
}

void TWybor_sprawdzianu_screen::CreateScreen() {
  // The pictures are "Spr_big_1" to "Spr_big_8". A missing one ends the program inside
  // LoadScreenBitmap.
  for (int k = 0; k < 8; ++k)
    HoverTestBitmaps[k] = LoadScreenBitmap(("Spr_big_" + std::to_string(k + 1)).c_str());
  // The number of parts and the word count come from the tests' own
  // manifest, so that what the chooser tells agrees with what is read.
  static_assert(std::extent_v<decltype(TestTitles)> == content::kTestTitlesCount &&
                std::extent_v<decltype(TestPartsText)> == content::kTestCount &&
                std::extent_v<decltype(TestWordCountText)> == content::kTestCount);
  for (int k = 0; k < content::kTestCount; ++k)
    std::snprintf(TestTitles[k], sizeof TestTitles[k], "%s", content::kTestTitles[k]);
  // The shown count is the stored value plus one: a value of 3 appears as 4 parts.
  for (int k = 0; k < content::kTestCount; ++k)
    std::snprintf(TestPartsText[k], sizeof TestPartsText[k], content::kTestPartsFormat,
                  static_cast<int>(content::TestLastParts[k]) + 1);
  for (int k = 0; k < content::kTestCount; ++k)
    std::snprintf(TestWordCountText[k], sizeof TestWordCountText[k], "%d",
                  static_cast<int>(content::TestWordCounts[k]));
  TestInfoFont = CreateScreenFont(reading_layout::kTestInfoFont);
}

void TWybor_sprawdzianu_screen::FormActivate(TObject*) {
  // Timer1 drives the clock. It is switched on again at each activation because FormClose stops it
  // when the screen leaves.
  Timer("Timer1", true);
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TWybor_sprawdzianu_screen::TestClick(int k) {
  // TestNumber tells the test screen which text to use. Close ends this modal showing, and the
  // section loop then shows NextScreen.
  Main_menu_screen->TestNumber = k;
  Main_menu_screen->NextScreen = Sprawdzian_screen;
  Close();
}

void TWybor_sprawdzianu_screen::TestMouseMove(int k) {
  // Enter is false while this test is already lit, so repeated moves over the same icon draw
  // nothing.
  if (!hover_.Enter(k)) return;
  DrawTestInfo(k);
  Canvas()->Draw(kHoverAt[k].x, kHoverAt[k].y, HoverTestBitmaps[k].get());
}

void TWybor_sprawdzianu_screen::Image1MouseMove(TObject*, TShiftState, int, int) {
  // Leave is false once the screen is clean. After the full Refresh the clock has to be drawn
  // again.
  if (!hover_.Leave()) return;
  Refresh();
  DrawClock(Canvas()->Handle());
}

void TWybor_sprawdzianu_screen::DrawTestInfo(int k) {
  const RECT panel[] = {TestInfoTitleRect, TestInfoPartsRect, TestInfoCountRect};
  // Only the three panel rectangles are repainted from the background, which wipes the previous
  // test's text before the new one is drawn.
  Refresh(panel);
  HDC dc = Canvas()->Handle();
  SetBkColor(dc, kPageColour);
  SelectObject(dc, TestInfoFont.get());
  DrawIn(dc, TestTitles[k], TestInfoTitleRect);
  DrawIn(dc, TestPartsText[k], TestInfoPartsRect);
  DrawIn(dc, TestWordCountText[k], TestInfoCountRect);
}
