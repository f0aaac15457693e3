// The About screen on the real course: its credits and notice, drawn again
// on activation; Back; the link that opens the producer's site (received
// by a stand-in browser) and minimises the course; and every text in its
// place, measured in the screen's own fonts.
#include <sstream>

#include "framework/forms.h"
#include "coach/about/about_texts.h"
#include "coach_texts.h"
#include "tests/coach/coach_fixture.h"
#include "tests/utilities/protocol_standin.h"
#include "shared/screen_font.h"

namespace {

// Pixels of text (dark on the light panels) inside a rectangle.
int DarkPixels(HWND w, const RECT& r) {
  const testkit::Pixels px = testkit::Capture(w);
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const COLORREF c = px.at(x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++n;
    }
  return n;
}

// Waits until a text is drawn in the rectangle: many dark pixels there.
::testing::AssertionResult Inked(HWND w, const RECT& r) {
  int dark = 0;
  return testkit::Eventually([&] { return (dark = DarkPixels(w, r)) > 300; }, "a text is drawn",
                             [&] { return std::to_string(dark) + " dark pixels"; });
}

TEST(AboutTexts, EveryTextFitsItsPlaceInTheScreensFonts) {
  const GdiObject<HFONT> credits_font = CreateScreenFont(kCreditsFont),
                         legal_font = CreateScreenFont(kLegalFont);
  std::istringstream lines(CreditsText());
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    const RECT r = testkit::TextBounds(credits_font.get(), CreditsRect, line, DT_SINGLELINE | DT_CENTER);
    EXPECT_LE(r.right - r.left, CreditsRect.right - CreditsRect.left)
        << "credits line " << count << ": " << line;
  }
  EXPECT_EQ(count, 8) << "the credits have eight lines";
  const RECT credits =
      testkit::TextBounds(credits_font.get(), CreditsRect, CreditsText(), DT_CENTER | DT_WORDBREAK);
  EXPECT_LE(credits.bottom, LinkRect.top) << "the credits end above the link";
  const RECT legal =
      testkit::TextBounds(legal_font.get(), LegalRect, content::kLegalNoticeText, DT_WORDBREAK);
  EXPECT_LE(legal.bottom, LegalRect.bottom) << "the notice fits its rectangle";
  EXPECT_LE(legal.right, LegalRect.right);
}

TEST_F(Coach, AboutDrawsItsTextsAgainOnActivationAndItsLinkOpensTheSiteAndMinimises) {
  ProtocolStandIn browser({"http", "https"});
  ClickControl(menu_, "Image4");  // the About label
  ASSERT_TRUE(WaitFor("About_screen"));
  HWND about = Window("About_screen");
  EXPECT_TRUE(Inked(about, CreditsRect)) << "the credits are drawn";
  EXPECT_TRUE(Inked(about, LegalRect)) << "the notice is drawn";
  testkit::SavePng(about, testkit::ExeDir() + "about_screen.png");

  // A mark on the screen goes when another window takes the focus and gives
  // it back: both texts are drawn again over a fresh background.
  const int credits = DarkPixels(about, CreditsRect);
  HDC dc = GetDC(about);
  RECT mark{545, 340, 575, 355};
  FillRect(dc, &mark, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  GdiFlush();
  ReleaseDC(about, dc);
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 60, 60, nullptr, nullptr,
                               nullptr, nullptr);
  for (HWND w : {other, about}) {
    SetForegroundWindow(w);
    ASSERT_TRUE(testkit::Eventually([&] { return GetForegroundWindow() == w; }, "the focus moves"));
    ASSERT_TRUE(testkit::AwaitIdle(about));
  }
  DestroyWindow(other);
  EXPECT_TRUE(testkit::Eventually([&] { return testkit::PixelAt(about, 560, 347) != RGB(0, 0, 0); },
                                  "the screen was painted afresh"));
  int dark = 0;
  EXPECT_TRUE(testkit::Eventually(
      [&] { return (dark = DarkPixels(about, CreditsRect)) == credits; }, "and the credits drawn again",
      [&] { return std::to_string(dark) + " dark pixels, not " + std::to_string(credits); }));

  testkit::PressKey(about, VK_ESCAPE);
  testkit::PressKey(about, VK_RETURN);
  EXPECT_TRUE(testkit::Steadily(
      about, [&] { return Shows("About_screen"); }, "keys do nothing"));

  ClickControl(about, "Back");
  ASSERT_TRUE(testkit::RunUntil([&] { return !Shows("About_screen"); })) << "Back leaves for the menu";
  EXPECT_EQ(ScreenWidth(), 800);

  ClickControl(menu_, "Image4");
  ASSERT_TRUE(WaitFor("About_screen"));
  ClickOn(Window("About_screen"), LinkRect.left + 60, LinkRect.top + 12);
  EXPECT_TRUE(testkit::RunUntil([&] { return !browser.Received().empty(); }, 10000));
  EXPECT_EQ(browser.Received(), std::string(MakerSiteAddress) + "\n")
      << "the browser gets the producer's site";
  ASSERT_TRUE(testkit::RunUntil([&] {
    return ScreenWidth() == 1024 && !Shows("About_screen") && !Shows("-");
  })) << "the course minimises with the desktop's mode";
  Restore();
  ASSERT_TRUE(WaitFor("About_screen")) << "restoring shows the About screen again";
  EXPECT_EQ(ScreenWidth(), 800);
  EXPECT_TRUE(Inked(Window("About_screen"), CreditsRect)) << "the credits are drawn again";
  ClickControl(Window("About_screen"), "Zamknij");
  EXPECT_EQ(coach_->WaitForExit(10000), 0);
}

// A link that no browser opens is named in a message, and the course stays
// where the user was: the About screen stays shown; the banner, which
// minimised the course with the desktop's mode before it asked, brings it
// back with its own mode and the menu.
TEST_F(Coach, ALinkThatNoBrowserOpensIsNamedAndTheCourseComesBack) {
  ProtocolStandIn no_browser({"http", "https"}, "\"C:\\lumetra-no-browser\\browser.exe\" \"%1\"");
  // The box the course shows, its text read and answered once the course
  // waits in it; what the screen is then, seen while the box is there.
  int mode_meanwhile = 0;
  auto answered = [&] {
    const HWND box = testkit::AwaitMessageBox(coach_->id());
    if (!box) return std::string("(no message box)");
    mode_meanwhile = ScreenWidth();
    const std::string text = testkit::MessageBoxText(box);
    testkit::AnswerMessageBox(box);
    return text;
  };

  ClickControl(menu_, "Image5");  // the banner
  EXPECT_EQ(answered(), MessageBoxLines(std::string(content::kSiteNotOpened) + BannerSiteAddress));
  EXPECT_EQ(mode_meanwhile, 1024) << "the course had minimised first";
  EXPECT_TRUE(testkit::Eventually([&] { return ScreenWidth() == 800 && Shows("-"); },
                                  "the course back with its mode and the menu"));

  ClickControl(menu_, "Image4");
  ASSERT_TRUE(WaitFor("About_screen"));
  HWND about = Window("About_screen");
  ClickOn(about, LinkRect.left + 60, LinkRect.top + 12);
  EXPECT_EQ(answered(), MessageBoxLines(std::string(content::kSiteNotOpened) + MakerSiteAddress));
  EXPECT_EQ(mode_meanwhile, 800);
  EXPECT_TRUE(testkit::Steadily(
      about, [&] { return Window("About_screen") == about && ScreenWidth() == 800; },
      "the About screen stays"));
  ClickControl(about, "Back");
  EXPECT_TRUE(testkit::Eventually([&] { return !Shows("About_screen") && Shows("-"); },
                                  "and goes back to the menu as ever"));
}

}  // namespace
