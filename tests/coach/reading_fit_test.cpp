// The texts of the reading tests laid out as the screens draw them: word
// wrapped by the system's text drawing, in each screen's own font and
// rectangle (one header gives both to the screens and to this test). A text
// that runs out of its place is cut off or drawn over what lies below it.
#include <gtest/gtest.h>

#include <string>

#include "coach_texts.h"
#include "common_texts.h"
#include "framework/gdi.h"
#include "coach/reading_tests/reading_tests_layout.h"
#include "framework/testkit/testkit.h"
#include "shared/screen_font.h"

namespace {

using namespace reading_layout;

// How far a text laid out in `rect` reaches: its bottom, and its right edge
// (beyond the rectangle only when a word is wider than the rectangle). The
// layout gets room below the rectangle: some systems stop measuring at the
// last line that fits.
RECT Laid(const ScreenFontSpec& spec, const RECT& rect, const std::string& text) {
  GdiObject<HFONT> font(CreateScreenFont(spec));
  RECT room = rect;
  room.bottom = rect.top + 10000;
  return testkit::TextBounds(font.get(), room, text, DT_WORDBREAK);
}

TEST(ReadingTexts, EveryPartOfEveryTestEndsAboveTheHintUnderIt) {
  for (int t = 0; t < content::kTestCount; ++t) {
    for (int p = 0; p <= content::TestLastParts[t]; ++p) {
      const RECT r = Laid(kPassageFont, kPassageRect, content::TestPartTexts[t][p]);
      EXPECT_LE(r.bottom, kHintRect.top)
          << "test" << t << "/part" << p << ".txt is " << r.bottom - kHintRect.top << " pixels too long";
      EXPECT_LE(r.right, kPassageRect.right) << "test" << t << "/part" << p << ".txt has a word too wide";
    }
  }
}

TEST(ReadingTexts, EveryQuestionFitsItsBox) {
  for (int t = 0; t < content::kTestCount; ++t) {
    for (int q = 0; q < content::kQuestionCount; ++q) {
      const RECT& box = kQuestionRects[q];
      const RECT r = Laid(kQuestionFont, box, content::Questions[t][q]);
      EXPECT_LE(r.bottom, box.bottom)
          << "test" << t << "/question" << q + 1 << ".txt is " << r.bottom - box.bottom << " pixels too long";
      EXPECT_LE(r.right, box.right) << "test" << t << "/question" << q + 1 << ".txt has a word too wide";
    }
  }
}

TEST(ReadingTexts, TheScreensOwnTextsFitTheirRectangles) {
  struct Case {
    const char* what;
    const ScreenFontSpec& font;
    RECT rect;
    std::string text;
  };
  std::vector<Case> cases = {
      {"reading instructions", kHeaderFont, kHeaderInstructionRect, content::kReadingInstructions},
      {"next-part hint", kHeaderFont, kHintRect, content::kNextPartHint},
      {"last-part hint", kHeaderFont, kHintRect, content::kLastPartHint},
      {"quiz aim", kQuizInfoFont, kQuizAimRect, content::kQuizAim},
      {"quiz instructions", kQuizInfoFont, kQuizInstructionsRect, content::kQuizInstructions},
      {"quiz list", kQuizInfoFont, kQuizListRect, content::kQuizList},
  };
  for (int t = 0; t < content::kTestCount; ++t) {
    cases.push_back({"reading's title", kHeaderFont, kHeaderTitleRect, content::kTestTitles[t]});
    cases.push_back({"chooser's title", kTestInfoFont, kTestInfoTitleRect, content::kTestTitles[t]});
  }
  char text[64];
  for (int t = 0; t < content::kTestCount; ++t) {
    std::snprintf(text, sizeof text, content::kTestPartsFormat,
                  static_cast<int>(content::TestLastParts[t]) + 1);
    cases.push_back({"chooser's number of parts", kTestInfoFont, kTestInfoPartsRect, text});
  }
  for (const auto& c : cases) {
    const RECT r = Laid(c.font, c.rect, c.text);
    EXPECT_LE(r.bottom, c.rect.bottom) << c.what << " is " << r.bottom - c.rect.bottom << " pixels too long";
    EXPECT_LE(r.right, c.rect.right) << c.what << " is too wide";
  }
}

// The quiz panel has room for two lines of the title: a longer title is cut
// after a word there, with an ellipsis and its closing quote, and fits; the
// others are drawn whole.
TEST(ReadingTexts, TheQuizPanelShowsEachTitleWholeOrCutShortToFit) {
  GdiObject<HFONT> font(CreateScreenFont(kQuizInfoFont));
  MemoryDC dc;
  ScopedSelect selected(dc.get(), font.get());
  int cut = 0;
  for (int t = 0; t < content::kTestCount; ++t) {
    const std::string title = content::kTestTitles[t];
    const std::string shown = QuizTitleShown(dc.get(), title);
    EXPECT_LE(Laid(kQuizInfoFont, kQuizTitleRect, shown).bottom, kQuizTitleRect.bottom) << "test " << t;
    if (shown == title) continue;
    ++cut;
    const std::string ending = std::string(content::kEllipsis) + " \"";
    ASSERT_GT(shown.size(), ending.size()) << "test " << t;
    const std::string kept = shown.substr(0, shown.size() - ending.size());
    EXPECT_EQ(shown.substr(kept.size()), ending) << "test " << t;
    EXPECT_EQ(title.compare(0, kept.size(), kept), 0) << "test " << t << " shows another text: " << shown;
    EXPECT_EQ(title[kept.size()], ' ') << "test " << t << " is cut inside a word: " << shown;
  }
  EXPECT_EQ(cut, 1) << "only the longest title, test 7's, needs more than two lines";
}

}  // namespace
