// Where the reading-test screens draw their texts, and in which fonts. The
// screens take their rectangles and fonts from here, and so does the test
// that keeps every text inside its rectangle.
#pragma once

#include <windows.h>

#include <string>

#include "shared/fit_by_words.h"
#include "shared/screen_font.h"

namespace reading_layout {

// The test chooser's information panel.
inline constexpr ScreenFontSpec kTestInfoFont{14, 400, kArial};
inline constexpr RECT kTestInfoTitleRect{493, 152, 770, 180};
inline constexpr RECT kTestInfoCountRect{493, 200, 770, 223};
inline constexpr RECT kTestInfoPartsRect{493, 222, 770, 260};

// The timed reading: the header on the left and above, the passage, and the
// hint at the bottom right of the sheet, below the passage's last line.
inline constexpr ScreenFontSpec kHeaderFont{14, 700, kArial};
inline constexpr ScreenFontSpec kElapsedFont{14, 700, kArial};
inline constexpr ScreenFontSpec kPassageFont{15, 400, kArial};
inline constexpr RECT kHeaderCountRect{10, 95, 170, 130};
inline constexpr RECT kHeaderInstructionRect{10, 155, 170, 270};
inline constexpr RECT kElapsedRect{10, 300, 160, 330};
inline constexpr RECT kHeaderTitleRect{315, 78, 650, 100};
inline constexpr RECT kPassageRect{240, 135, 780, 570};
inline constexpr RECT kHintRect{550, 545, 780, 580};

// The quiz: the panel on the left, six questions, a mark box each.
inline constexpr ScreenFontSpec kQuestionFont{14, 400, kArial};
inline constexpr ScreenFontSpec kQuizInfoFont{14, 700, kArial};
inline constexpr ScreenFontSpec kLetterFont{16, 400, kArial};
inline constexpr RECT kQuizTitleRect{10, 100, 170, 130};
inline constexpr RECT kQuizAimRect{10, 158, 170, 200};
inline constexpr RECT kQuizInstructionsRect{10, 230, 168, 325};
inline constexpr RECT kQuizListRect{10, 325, 150, 415};
// The quiz panel's title as it is drawn in `kQuizTitleRect` with the font
// selected into `dc`: the panel holds two lines, so a longer title (stored
// as a double quote and a blank, the title, a blank and a double quote) is
// cut after a word, keeping its closing quote. The chooser and the timed
// reading show it whole.
inline std::string QuizTitleShown(HDC dc, const std::string& title) {
  const size_t keep = title.size() >= 2 ? title.size() - 2 : title.size();
  return FitByWords(dc, title.substr(0, keep), title.substr(keep), kQuizTitleRect);
}
inline constexpr RECT kQuestionRects[6] = {{280, 65, 520, 185},  {545, 65, 785, 185},  {280, 235, 520, 350},
                                           {545, 235, 785, 350}, {280, 405, 520, 525}, {545, 405, 785, 525}};
inline constexpr RECT kMarkRects[6] = {{455, 194, 482, 231}, {720, 194, 747, 231}, {455, 364, 482, 391},
                                       {720, 364, 747, 391}, {455, 534, 482, 561}, {720, 534, 747, 561}};

// The summary's two results.
inline constexpr ScreenFontSpec kSummaryFont{18, 700, kArial};
inline constexpr RECT kSpeedRect{550, 185, 730, 220};
inline constexpr RECT kPercentRect{550, 250, 730, 300};

}  // namespace reading_layout
