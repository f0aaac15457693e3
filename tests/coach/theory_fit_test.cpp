// Every text of the theory fits the rectangle its screen writes it in, in
// that screen's font, as the system lays it out: the 42 pages, the chapter
// titles above them and the group titles of the contents.
#include <gtest/gtest.h>

#include "coach_texts.h"
#include "shared/screen_font.h"
#include "coach/theory/teoria_nauka.h"
#include "coach/theory/teoria_spis.h"
#include "framework/testkit/testkit.h"

namespace {

int Height(const RECT& r) {
  return r.bottom - r.top;
}
int Width(const RECT& r) {
  return r.right - r.left;
}

TEST(TheoryTexts, EveryPageFitsThePageRectangle) {
  const GdiObject<HFONT> font = CreateScreenFont(kPageFont);
  int pages = 0;
  for (int c = 0; c < content::kChapterCount; ++c) {
    for (int p = 0; p < content::TheoryPageCounts[c]; ++p, ++pages) {
      const RECT r =
          testkit::TextBounds(font.get(), kPageTextRect, content::TheoryPageTexts[c][p], DT_WORDBREAK);
      EXPECT_LE(Height(r), Height(kPageTextRect)) << "chapter " << c + 1 << " page " << p + 1;
      EXPECT_LE(Width(r), Width(kPageTextRect)) << "chapter " << c + 1 << " page " << p + 1;
    }
  }
  EXPECT_EQ(pages, 42);
}

TEST(TheoryTexts, ChapterTitlesFitTheirLineAndGroupTitlesTheirPlace) {
  const GdiObject<HFONT> title_font = CreateScreenFont(kChapterTitleFont);
  for (int c = 0; c < content::kChapterCount; ++c) {
    const RECT r =
        testkit::TextBounds(title_font.get(), kChapterTitleRect, content::ChapterTitles[c], DT_WORDBREAK);
    EXPECT_LE(Height(r), Height(kChapterTitleRect)) << content::ChapterTitles[c];
    EXPECT_LE(Width(r), Width(kChapterTitleRect)) << content::ChapterTitles[c];
  }

  // A group title may take two lines, but must end before the next one.
  const GdiObject<HFONT> group_font = CreateScreenFont(kGroupFont);
  const int room = GroupTitleRect(1).top - GroupTitleRect(0).top;
  for (int i = 0; i < content::GroupTitlesCount; ++i) {
    const RECT r =
        testkit::TextBounds(group_font.get(), GroupTitleRect(i % 6), content::GroupTitles[i], DT_WORDBREAK);
    EXPECT_LE(Height(r), room) << content::GroupTitles[i];
    EXPECT_LE(Width(r), Width(GroupTitleRect(0))) << content::GroupTitles[i];
  }
  for (const char* number : content::GroupNumbers) {
    const RECT r = testkit::TextBounds(group_font.get(), kGroupNumberRect, number, DT_WORDBREAK);
    EXPECT_LE(Height(r), Height(kGroupNumberRect));
    EXPECT_LE(Width(r), Width(kGroupNumberRect));
  }
}

}  // namespace
