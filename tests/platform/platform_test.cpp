// Proves the tool chain end to end: a window on the Wine desktop, Polish
// text from code page 1250 drawn with an East-European Arial and read back
// as pixels, and display-mode changes through DirectDraw.
#include <windows.h>
#include <ddraw.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return DefWindowProcA(hwnd, msg, wp, lp);
}

// A visible top-level window with a white client area of the given size.
class TestWindow {
 public:
  TestWindow(int width, int height) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PlatformTestWindow";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClassA(&wc);
    hwnd_ = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "test", WS_POPUP | WS_VISIBLE, 0, 0, width,
                            height, nullptr, nullptr, wc.hInstance, nullptr);
    UpdateWindow(hwnd_);
  }
  ~TestWindow() { DestroyWindow(hwnd_); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

// The client area's pixels, copied from the window's DC.
std::vector<COLORREF> ReadPixels(HWND hwnd, int width, int height) {
  HDC window_dc = GetDC(hwnd);
  HDC mem = CreateCompatibleDC(window_dc);
  HBITMAP bmp = CreateCompatibleBitmap(window_dc, width, height);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, width, height, window_dc, 0, 0, SRCCOPY);
  std::vector<COLORREF> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = GetPixel(mem, x, y);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(hwnd, window_dc);
  return pixels;
}

bool IsDark(COLORREF c) {
  return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128;
}

int DarkRowsIn(const std::vector<COLORREF>& px, int width, int x0, int y0, int x1, int y1) {
  int rows = 0;
  for (int y = y0; y < y1; ++y) {
    bool dark = false;
    for (int x = x0; x < x1 && !dark; ++x) dark = IsDark(px[static_cast<size_t>(y) * width + x]);
    rows += dark;
  }
  return rows;
}

bool EnvIs(const char* name, const char* value);

TEST(Platform, Cp1250TextIsDrawnWithWordBreakAndReadBack) {
  if (EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "needs the default desktop";
  constexpr int kW = 300, kH = 200;
  TestWindow window(kW, kH);
  HDC dc = GetDC(window.hwnd());
  HFONT font = CreateFontA(20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_MODERN, "Arial");
  ASSERT_NE(font, nullptr);
  HGDIOBJ old_font = SelectObject(dc, font);

  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, LF_FACESIZE, face);
  EXPECT_STREQ(face, "Arial") << "the replacement keeps the requested face name";

  // "Zażółć gęślą jaźń" and more, in code page 1250: too long for one line.
  const std::string text =
      "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 \xa3\xf3\x64\x9f \x8c\x6c\xb9sk \xafywiec "
      "\x8f\x72\xf3\x64\xb3o";
  RECT rc{10, 10, 160, 190};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  const int height = DrawTextA(dc, text.c_str(), -1, &rc, DT_WORDBREAK);
  EXPECT_GE(height, 3 * 20) << "word break spreads the text over several lines";

  // Every Polish letter has a glyph of its own in the font.
  WORD glyphs[8] = {};
  const char polish[] = "\xb9\xe6\xea\xb3\xf1\xf3\x9c\xbf";  // ąćęłńóśż
  ASSERT_EQ(GetGlyphIndicesA(dc, polish, 8, glyphs, GGI_MARK_NONEXISTING_GLYPHS), 8u);
  for (WORD g : glyphs) EXPECT_NE(g, 0xffff);

  SelectObject(dc, old_font);
  DeleteObject(font);
  ReleaseDC(window.hwnd(), dc);

  const auto px = ReadPixels(window.hwnd(), kW, kH);
  EXPECT_GT(DarkRowsIn(px, kW, 10, 10, 160, 30), 5) << "first line drawn";
  EXPECT_GT(DarkRowsIn(px, kW, 10, 50, 160, 70), 5) << "a wrapped line drawn";
  EXPECT_EQ(DarkRowsIn(px, kW, 165, 0, kW, kH), 0) << "nothing right of the rectangle";
}

int CALLBACK NoteFontFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The system's own fonts, which the standard windows (message boxes, file
// dialogs) draw with: without Marlett their caption buttons show as the
// letters of its glyphs, without Tahoma their texts take another face.
TEST(Platform, TheStandardWindowsFontsAreInstalled) {
  HDC screen = GetDC(nullptr);
  for (const char* face : {"Marlett", "Tahoma"}) {
    LOGFONTA want{};
    want.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(want.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExA(screen, &want, NoteFontFound, reinterpret_cast<LPARAM>(&found), 0);
    EXPECT_TRUE(found) << face;
  }
  ReleaseDC(nullptr, screen);
}

class DirectDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    IDirectDraw* dd = nullptr;
    ASSERT_GE(DirectDrawCreate(nullptr, &dd, nullptr), 0);
    ASSERT_GE(dd->QueryInterface(IID_IDirectDraw2, reinterpret_cast<void**>(&dd2_)), 0);
    dd->Release();
    HDC screen = GetDC(nullptr);
    bpp_ = GetDeviceCaps(screen, PLANES) * GetDeviceCaps(screen, BITSPIXEL);
    desktop_w_ = GetSystemMetrics(SM_CXSCREEN);
    desktop_h_ = GetSystemMetrics(SM_CYSCREEN);
    ReleaseDC(nullptr, screen);
  }
  void TearDown() override {
    if (dd2_) dd2_->Release();
  }
  IDirectDraw2* dd2_ = nullptr;
  int bpp_ = 0, desktop_w_ = 0, desktop_h_ = 0;
};

TEST_F(DirectDraw, ModeChangesStayInsideTheVirtualDesktop) {
  if (EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "needs the default desktop";
  EXPECT_EQ(desktop_w_, 1024);
  EXPECT_EQ(desktop_h_, 768);
  EXPECT_GE(dd2_->SetDisplayMode(800, 600, bpp_, 0, 0), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
  EXPECT_LT(dd2_->SetDisplayMode(1280, 1024, bpp_, 0, 0), 0) << "a mode larger than the desktop is refused";
  EXPECT_GE(dd2_->SetDisplayMode(desktop_w_, desktop_h_, bpp_, 0, 0), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), desktop_w_);
}

bool EnvIs(const char* name, const char* value) {
  char buf[32] = {};
  return GetEnvironmentVariableA(name, buf, sizeof buf) > 0 && std::string(buf) == value;
}

// The small X screen of a test run has a Wine server of its own with a
// 640x480 desktop, so this test only means something in the run that ctest
// starts there.
TEST(SmallDesktop, Refuses800x600) {
  if (!EnvIs("LUMETRA_SCREEN", "small")) GTEST_SKIP() << "runs on the small X screen only";
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
  IDirectDraw* dd = nullptr;
  ASSERT_GE(DirectDrawCreate(nullptr, &dd, nullptr), 0);
  IDirectDraw2* dd2 = nullptr;
  ASSERT_GE(dd->QueryInterface(IID_IDirectDraw2, reinterpret_cast<void**>(&dd2)), 0);
  dd->Release();
  EXPECT_LT(dd2->SetDisplayMode(800, 600, 32, 0, 0), 0);
  dd2->Release();
}

}  // namespace
