// The theory section on the real course: the contents with its three
// groups, and the page reader with its labels, pages and paging buttons.
#include <memory>

#include "tests/coach/coach_fixture.h"
#include "coach_texts.h"
#include "shared/screen_font.h"
#include "coach/theory/teoria_nauka.h"
#include "coach/theory/teoria_spis.h"

namespace {

// The forms of the contents and of the reader, and the names of the icons
// and labels of the contents' three groups.
constexpr char kContents[] = "TTeoria_spis_screen", kReader[] = "TTeoria_nauka_screen";
constexpr const char* kGroupIcons[3] = {"Image2", "Image3", "Image4"};
constexpr const char* kGroupLabels[3] = {"Image5", "Image6", "Image7"};

// A JPEG picture of the course program (the paging buttons).
struct CoachPicture {
  explicit CoachPicture(const char* name) {
    HMODULE module = LoadLibraryExA(CoachPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    picture.LoadFromResourceName(module, name);
    FreeLibrary(module);
  }
  TBitmap& bitmap() { return static_cast<TJPEGImage*>(picture.Graphic())->Bitmap(); }
  TPicture picture;
};

bool SameRegion(const testkit::Pixels& a, const testkit::Pixels& b, const RECT& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

// A text drawn over a picture of a screen as the screen would draw it: the
// check that the screen shows exactly that text is that drawing it again
// changes no pixel. The screen itself is left alone.
void DrawOn(HDC dc, HFONT font, const RECT& rect, const char* text, UINT format, bool opaque) {
  ScopedSelect select(dc, font);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, kPageColour);
  SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
  RECT r = rect;
  DrawTextA(dc, text, -1, &r, format);
}

class Theory : public Coach {
 protected:
  void SetUp() override {
    Coach::SetUp();
    page_font_ = CreateScreenFont(kPageFont);
    title_font_ = CreateScreenFont(kChapterTitleFont);
    group_font_ = CreateScreenFont(kGroupFont);
  }
  void TearDown() override {
    for (GdiObject<HFONT>* f : {&page_font_, &title_font_, &group_font_}) f->Reset();
    Coach::TearDown();
  }
  HWND OpenContents() {
    ClickOn(menu_, Centre("TMain_menu_screen", "Teoria"));
    return WaitFor("Teoria_spis_screen") ? Window("Teoria_spis_screen") : nullptr;
  }
  // A click on group g's icon (0..2) of the contents: the reader.
  HWND OpenGroup(HWND contents, int g) {
    ClickOn(contents, GroupIcon(g));
    return WaitFor("Teoria_nauka_screen") ? Window("Teoria_nauka_screen") : nullptr;
  }
  // The reader shows that page of that chapter under that chapter's title.
  bool ShowsPage(HWND reader, int chapter, int page) {
    // The page's text rectangle and a pixel around it, and the title's.
    const RECT page_area{kPageTextRect.left - 1, kPageTextRect.top - 1, kPageTextRect.right + 1,
                         kPageTextRect.bottom + 1},
        title_area = kChapterTitleRect;
    const auto before = testkit::Capture(reader);
    const auto after = testkit::Rendered(before, [&](HDC dc) {
      DrawOn(dc, page_font_.get(), kPageTextRect, content::TheoryPageTexts[chapter - 1][page - 1],
             DT_WORDBREAK, true);
      DrawOn(dc, title_font_.get(), kChapterTitleRect, content::ChapterTitles[chapter - 1], DT_WORDBREAK,
             true);
    });
    return SameRegion(before, after, page_area) && SameRegion(before, after, title_area);
  }
  static std::string PageName(int chapter, int page) {
    return "chapter " + std::to_string(chapter) + ", page " + std::to_string(page);
  }
  // Waits until the reader shows the page.
  ::testing::AssertionResult WaitForPage(HWND reader, int chapter, int page) {
    return testkit::Eventually([&] { return ShowsPage(reader, chapter, page); },
                               "the reader shows " + PageName(chapter, page));
  }
  // The reader shows the page, and still does a moment later.
  ::testing::AssertionResult KeepsPage(HWND reader, int chapter, int page) {
    return testkit::Steadily(
        reader, [&] { return ShowsPage(reader, chapter, page); },
        "the reader keeps " + PageName(chapter, page));
  }
  // A paging button's picture shows over its control.
  bool Shown(HWND reader, CoachPicture& button, const char* control) {
    return testkit::RegionShows(reader, At(kReader, control), button.bitmap());
  }
  bool WSTECZShown(HWND reader) { return Shown(reader, wstecz_, "WSTECZ"); }
  bool DALEJShown(HWND reader) { return Shown(reader, dalej_, "DALEJ"); }
  // The paging buttons show or are hidden as wanted: a shown one is waited
  // for, and a hidden one stays hidden.
  ::testing::AssertionResult PagingButtons(HWND reader, bool wstecz, bool dalej) {
    auto as_wanted = [&] { return WSTECZShown(reader) == wstecz && DALEJShown(reader) == dalej; };
    auto name = [](bool shown) { return shown ? std::string("shown") : std::string("hidden"); };
    const std::string what = "WSTECZ " + name(wstecz) + " and DALEJ " + name(dalej);
    auto seen = [&] { return "WSTECZ " + name(WSTECZShown(reader)) + ", DALEJ " + name(DALEJShown(reader)); };
    auto result = testkit::Eventually(as_wanted, what, seen);
    if (!result || (wstecz && dalej)) return result;
    return testkit::Steadily(reader, as_wanted, what, seen);
  }
  void ClickDALEJ(HWND reader) { ClickControl(reader, "DALEJ"); }
  void ClickWSTECZ(HWND reader) { ClickControl(reader, "WSTECZ"); }
  // The icon (0..2) and the label of a group on the contents.
  static POINT GroupIcon(int g) { return Centre(kContents, kGroupIcons[g]); }
  static POINT GroupLabel(int g) { return Centre(kContents, kGroupLabels[g]); }
  // The button and the label's hot spot of label position n (1..6) on the
  // reader.
  static POINT Button(int n) { return Centre(kReader, ("Punkt" + std::to_string(n)).c_str()); }
  static POINT LabelSpot(int n) { return Centre(kReader, ("Image" + std::to_string(n + 1)).c_str()); }

  GdiObject<HFONT> page_font_, title_font_, group_font_;
  CoachPicture wstecz_{"Teoria_wstecz"}, dalej_{"Teoria_dalej"};
};

// Where the reader copies the picture of label position n (1..6): no
// control's place, the pictures lie inside their hot spots.
const POINT kLabelAt[7] = {{}, {60, 65}, {70, 145}, {75, 245}, {75, 360}, {70, 455}, {60, 545}};
// Points on the background, clear of every control: beside the contents'
// groups, and on the reader's page.
constexpr POINT kContentsBackground{450, 480}, kOnThePage{500, 300};

TEST_F(Theory, ContentsLightTheGroupUnderThePointerAndWriteItsTitles) {
  HWND contents = OpenContents();
  ASSERT_NE(contents, nullptr);
  CoachBitmap lit[3] = {CoachBitmap("rozdzialy1do3_big"), CoachBitmap("rozdzialy4do6_big"),
                        CoachBitmap("rozdzialy7do9_big")};
  const POINT lit_at[3] = {{130, 170}, {160, 288}, {133, 414}};
  const RECT titles{612, 160, 792, 560};
  auto lit_shown = [&](int g) { return testkit::RegionShows(contents, lit_at[g], lit[g].bitmap); };
  EXPECT_TRUE(testkit::Steadily(
      contents, [&] { return !lit_shown(0) && !lit_shown(1) && !lit_shown(2); }, "no group lit at first"));
  const auto plain = testkit::Capture(contents);

  // Group 1's icon: lit, and its titles written.
  auto titles_as_plain = [&] { return SameRegion(testkit::Capture(contents), plain, titles); };
  ASSERT_TRUE(Hover(contents, GroupIcon(0), [&] { return lit_shown(0) && !titles_as_plain(); }));
  testkit::SavePng(contents, testkit::ExeDir() + "theory_contents_group1.png");

  // The icon and the label share one flag: moving onto the label draws nothing again.
  EXPECT_TRUE(KeepsMark(contents, {144, 179}, {GroupLabel(0)})) << "drawn again inside the same group";

  // Straight on to group 3 without crossing the background: both lit, and
  // group 3's texts in the place of group 1's (compared below with group 3
  // alone).
  ASSERT_TRUE(Hover(contents, GroupLabel(2), [&] { return lit_shown(2); }));  // group 3's label
  EXPECT_TRUE(testkit::Steadily(
      contents, [&] { return lit_shown(0); }, "group 1 stays lit"));
  const auto group3_after_1 = testkit::Capture(contents);

  // The background wipes highlights and texts; then group 3 alone shows its
  // number and titles exactly as the system draws them, the "&" of the last
  // one as an underline of the blank after it.
  ASSERT_TRUE(Hover(contents, kContentsBackground,
                    [&] { return titles_as_plain() && !lit_shown(0) && !lit_shown(2); }));
  ASSERT_TRUE(Hover(contents, GroupIcon(2), [&] { return lit_shown(2); }));  // group 3's icon
  ASSERT_TRUE(testkit::AwaitIdle(contents));
  const auto group3 = testkit::Capture(contents);
  EXPECT_TRUE(SameRegion(group3_after_1, group3, titles)) << "no title of group 1 under group 3's";
  const auto group3_drawn = testkit::Rendered(group3, [&](HDC dc) {
    DrawOn(dc, group_font_.get(), kGroupNumberRect, "3", DT_WORDBREAK, false);
    for (int k = 0; k < 6; ++k)
      DrawOn(dc, group_font_.get(), GroupTitleRect(k), content::GroupTitles[12 + k], DT_WORDBREAK, false);
  });
  EXPECT_TRUE(SameRegion(group3_drawn, group3, titles)) << "group 3's number and titles";
  const auto ampersand_drawn = testkit::Rendered(group3, [&](HDC dc) {
    DrawOn(dc, group_font_.get(), GroupTitleRect(5), "PODSUMOWANIE & BIBLIOGRAFIA",
           DT_WORDBREAK | DT_NOPREFIX, false);
  });
  EXPECT_FALSE(SameRegion(ampersand_drawn, group3, titles)) << "the \"&\" is not drawn";

  // A click on a label does what a click on its icon does: group 2 opens
  // the reader on chapter 7.
  ClickOn(contents, GroupLabel(1));
  ASSERT_TRUE(WaitFor("Teoria_nauka_screen"));
  EXPECT_TRUE(WaitForPage(Window("Teoria_nauka_screen"), 7, 1));
}

TEST_F(Theory, ReaderPagesThroughAChapterAndChoosesChapters) {
  HWND reader = OpenGroup(OpenContents(), 0);
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(WaitForPage(reader, 1, 1)) << "group 1 opens on chapter 1, page 1";
  EXPECT_TRUE(PagingButtons(reader, false, true));
  CoachBitmap normal[7] = {CoachBitmap("N1"), CoachBitmap("N1"), CoachBitmap("N2"), CoachBitmap("N3"),
                           CoachBitmap("N4"), CoachBitmap("N5"), CoachBitmap("N6")};
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(testkit::ShowsBitmap(reader, kLabelAt[n], normal[n].bitmap)) << "label " << n;
  // Position 6 shows the upper 30 rows of its label only.
  TBitmap upper;
  upper.SetSize(110, 30);
  BitBlt(upper.Canvas()->Handle(), 0, 0, 110, 30, normal[6].bitmap.Canvas()->Handle(), 0, 0, SRCCOPY);
  EXPECT_TRUE(testkit::ShowsBitmap(reader, kLabelAt[6], upper));
  EXPECT_TRUE(testkit::Steadily(
      reader, [&] { return !testkit::RegionShows(reader, kLabelAt[6], normal[6].bitmap); },
      "no more of label 6 than its upper rows"));

  // Chapter 2: three DALEJ reach page 4, three WSTECZ return to page 1.
  ClickOn(reader, Button(2));
  ASSERT_TRUE(WaitForPage(reader, 2, 1));
  CoachBitmap lit2("2_big");
  EXPECT_TRUE(testkit::Steadily(
      reader, [&] { return testkit::RegionShows(reader, kLabelAt[2], lit2.bitmap); },
      "the chosen chapter's label stays lit"));
  for (int page = 2; page <= 4; ++page) {
    ClickDALEJ(reader);
    EXPECT_TRUE(WaitForPage(reader, 2, page));
    EXPECT_TRUE(PagingButtons(reader, true, page < 4)) << "page " << page;
    if (page == 2) {
      EXPECT_TRUE(testkit::ShowsBitmap(reader, kLabelAt[2], normal[2].bitmap))
          << "a page turn puts the label out";
      testkit::SavePng(reader, testkit::ExeDir() + "theory_chapter2_page2.png");
    }
  }
  ClickDALEJ(reader);  // hidden: nothing happens
  EXPECT_TRUE(KeepsPage(reader, 2, 4));
  for (int page = 3; page >= 1; --page) {
    ClickWSTECZ(reader);
    EXPECT_TRUE(WaitForPage(reader, 2, page));
    EXPECT_TRUE(PagingButtons(reader, page > 1, true)) << "page " << page;
  }

  // Choosing the chapter shown starts it again at page 1, by its label too.
  ClickDALEJ(reader);
  ClickDALEJ(reader);
  ASSERT_TRUE(WaitForPage(reader, 2, 3));
  ClickOn(reader, LabelSpot(2));
  EXPECT_TRUE(WaitForPage(reader, 2, 1));
  EXPECT_TRUE(PagingButtons(reader, false, true));

  // A chapter of one page (chapter 11 in group 2) shows no paging button;
  // the pointer over a paging button changes nothing.
  ClickControl(reader, "Back");
  reader = OpenGroup(Window("Teoria_spis_screen"), 1);
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(WaitForPage(reader, 7, 1)) << "Back and group 2 open chapter 7";
  CoachBitmap n7("N7");
  EXPECT_TRUE(testkit::ShowsBitmap(reader, kLabelAt[1], n7.bitmap)) << "the labels are group 2's";
  const auto before = testkit::Capture(reader);
  ASSERT_TRUE(testkit::MoveMouse(reader, ControlOf(reader, "DALEJ")));
  EXPECT_TRUE(testkit::Steadily(
      reader,
      [&] {
        return SameRegion(testkit::Capture(reader), before, RECT{0, 36, 800, 579});
      },
      "the pointer over DALEJ changes nothing"));
  ClickOn(reader, Button(5));
  ASSERT_TRUE(WaitForPage(reader, 11, 1));
  EXPECT_TRUE(PagingButtons(reader, false, false));
}

// A double click on DALEJ turns one page, and a click after it one more.
TEST_F(Theory, ADoubleClickOnDALEJTurnsOnePage) {
  HWND reader = OpenGroup(OpenContents(), 0);
  ASSERT_NE(reader, nullptr);
  ClickOn(reader, Button(2));
  ASSERT_TRUE(WaitForPage(reader, 2, 1));
  const POINT dalej = ControlOf(reader, "DALEJ");
  testkit::AwaitDoubleClickTime();
  const DWORD first = GetTickCount();
  testkit::ClickStamped(reader, dalej.x, dalej.y, first);
  ASSERT_TRUE(WaitForPage(reader, 2, 2));
  testkit::ClickStamped(reader, dalej.x + 1, dalej.y, first + 150);
  EXPECT_TRUE(KeepsPage(reader, 2, 2)) << "one page turned, not two";
  ClickDALEJ(reader);
  EXPECT_TRUE(WaitForPage(reader, 2, 3));
}

TEST_F(Theory, ReaderLabelsLightUnderThePointerEveryTime) {
  HWND reader = OpenGroup(OpenContents(), 2);
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(WaitForPage(reader, 13, 1)) << "group 3 opens on chapter 13";
  EXPECT_TRUE(PagingButtons(reader, false, false)) << "chapter 13 has one page";
  testkit::SavePng(reader, testkit::ExeDir() + "theory_chapter13.png");
  CoachBitmap normal("N16"), lit("16_big");
  auto shows = [&](CoachBitmap& label) { return testkit::RegionShows(reader, kLabelAt[4], label.bitmap); };
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Hover(reader, LabelSpot(4), [&] { return shows(lit); })) << "round " << round;
    EXPECT_TRUE(Hover(reader, kOnThePage, [&] { return shows(normal); }))  // over the page: the background
        << "round " << round;
    EXPECT_TRUE(KeepsPage(reader, 13, 1)) << "the page stays";
  }
  // Its button lights the same label.
  EXPECT_TRUE(Hover(reader, Button(4), [&] { return shows(lit); }));

  // Activation repaints the screen and draws the page again.
  HDC dc = GetDC(reader);
  RECT mark{400, 200, 420, 220};
  FillRect(dc, &mark, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  GdiFlush();
  ReleaseDC(reader, dc);
  ASSERT_FALSE(ShowsPage(reader, 13, 1)) << "the mark is seen on the page";
  PostMessageA(reader, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_TRUE(WaitForPage(reader, 13, 1));
}

TEST_F(Theory, MinimisingTheReaderAndRestoringKeepsChapterAndPage) {
  HWND reader = OpenGroup(OpenContents(), 0);
  ASSERT_NE(reader, nullptr);
  ClickOn(reader, Button(2));
  ClickDALEJ(reader);
  ClickDALEJ(reader);
  ASSERT_TRUE(WaitForPage(reader, 2, 3));
  reader = MinimiseAndRestore(reader);
  ASSERT_NE(reader, nullptr) << "restored straight into the reader";
  EXPECT_TRUE(WaitForPage(reader, 2, 3));
  EXPECT_TRUE(PagingButtons(reader, true, true));
  ClickControl(reader, "Back");  // Back leads to the contents, and its Back to the menu
  ASSERT_TRUE(WaitFor("Teoria_spis_screen"));
  ClickControl(Window("Teoria_spis_screen"), "Back");
  EXPECT_TRUE(testkit::RunUntil([&] { return !Shows("Teoria_spis_screen") && Shows("-"); }));
}

}  // namespace
