// The text exercises 9-16 on the real course: the page pictures as the
// program holds them, and the screen reached through the menu of exercises
// 9-16 (plate, texts, hint and solution, minimising, Back).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "tests/coach/exercises_fixture.h"
#include "coach_texts.h"
#include "coach/exercises/cwiczenie_9plus.h"
#include "coach/exercises/page_table.h"
#include "shared/screen_font.h"

namespace {

using page_table::PageId;
using page_table::PageIndex;

// The page picture's control on the screen.
RECT PageRect() {
  return CoachLayouts().Bounds("TCwiczenie_9plus_screen", "Image2");
}
// Where the screen copies its pictures (no control's place): the
// exercise's number plate, and the hint's caption beside the "?" or, for
// the texts whose page reaches there, below it.
constexpr POINT kPlateAt{345, 0}, kCaptionRight{182, 450}, kCaptionBelow{150, 510};

// The raw data of an RCDATA resource of a module, or empty.
std::string PageData(HMODULE module, int id) {
  HRSRC res = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10));
  if (!res) return {};
  HGLOBAL data = LoadResource(module, res);
  return std::string(static_cast<const char*>(LockResource(data)), SizeofResource(module, res));
}

// A page picture of coach.exe, decoded as the program decodes it.
struct PagePicture {
  PagePicture(HMODULE module, int id) : data(PageData(module, id)) {
    if (data.empty()) return;
    TMemoryStream s;
    s.Write(data.data(), data.size());
    s.Position = 0;
    jpeg.LoadFromStream(s);
    pixels = testkit::Capture(jpeg.Bitmap());
  }
  // Baseline: a start-of-frame 0 marker, and no progressive one.
  bool Baseline() const {
    bool sof0 = false;
    for (size_t i = 2; i + 4 < data.size();) {
      if (static_cast<unsigned char>(data[i]) != 0xFF) return false;
      const unsigned marker = static_cast<unsigned char>(data[i + 1]);
      if (marker == 0xC2) return false;
      if (marker == 0xC0) sof0 = true;
      if (marker == 0xDA) break;  // the scan follows
      i += 2 + (static_cast<unsigned char>(data[i + 2]) << 8 | static_cast<unsigned char>(data[i + 3]));
    }
    return sof0;
  }
  std::string data;
  TJPEGImage jpeg;
  testkit::Pixels pixels;
};

struct CoachModule {
  CoachModule() : module(LoadLibraryExA(CoachPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ~CoachModule() { FreeLibrary(module); }
  HMODULE module;
};

int Channel(COLORREF c, int shift) {
  return (c >> shift) & 0xFF;
}

// Printed: clearly darker or more coloured than the pale drawing at that place.
bool Printed(COLORREF page, COLORREF blank) {
  for (int shift : {0, 8, 16})
    if (std::abs(Channel(page, shift) - Channel(blank, shift)) > 40) return true;
  return false;
}

TEST(PagePictures, EveryPageOfTheTableIsABaselineJpegOfThePageSize) {
  CoachModule coach;
  ASSERT_NE(coach.module, nullptr);
  const RECT page_rect = PageRect();
  std::set<int> ids{page_table::BlankPage};
  for (int index = 0; index < 80; ++index) ids.insert(PageId(index));
  EXPECT_EQ(ids.size(), 71u) << "70 pages and solutions and the blank page";
  for (int id : ids) {
    PagePicture p(coach.module, id);
    ASSERT_FALSE(p.data.empty()) << "page " << id << " is a resource of the program";
    EXPECT_TRUE(p.Baseline()) << "page " << id;
    EXPECT_EQ(p.jpeg.Width(), page_rect.right - page_rect.left) << "page " << id;
    EXPECT_EQ(p.jpeg.Height(), page_rect.bottom - page_rect.top) << "page " << id;
  }
}

// The hint caption overlaps the page's left edge: beside the "?" icon it
// covers (182,450)-(247,470); where it goes below the icon (exercises 15
// and 16, texts 4 and 5), the white fill (182,450)-(212,470) and the caption
// at (150,510)-(215,530) do. No page prints anything there.
TEST(PagePictures, NoPrintedPixelLiesUnderTheHintCaption) {
  CoachModule coach;
  const PagePicture blank(coach.module, page_table::BlankPage);
  const RECT page_rect = PageRect();
  const int kPageLeft = page_rect.left, kPageTop = page_rect.top;
  ASSERT_EQ(blank.pixels.width, page_rect.right - page_rect.left);
  for (int exercise = 9; exercise <= 16; ++exercise)
    for (int text = 1; text <= 5; ++text) {
      const bool below = (exercise == 15 || exercise == 16) && text >= 4;
      std::vector<RECT> covered;  // screen rectangles
      if (below)
        covered = {{182, 450, 212, 470}, {150, 510, 215, 530}};
      else
        covered = {{182, 450, 247, 470}};
      for (bool solution : {false, true}) {
        const int id = PageId(PageIndex(exercise, text, solution));
        const PagePicture page(coach.module, id);
        ASSERT_EQ(page.pixels.width, blank.pixels.width) << id;
        int printed = 0;
        for (const RECT& r : covered)
          for (int y = r.top; y < r.bottom; ++y)
            for (int x = std::max<int>(r.left, kPageLeft); x < r.right; ++x)
              printed += Printed(page.pixels.at(x - kPageLeft, y - kPageTop),
                                 blank.pixels.at(x - kPageLeft, y - kPageTop));
        EXPECT_EQ(printed, 0) << "exercise " << exercise << " text " << text << " page " << id;
      }
    }
}

// The left panel's texts fit their rectangles in the screen's font.
TEST(PagePictures, PanelTextsFitTheirRectangles) {
  using namespace exercise_9plus;
  const GdiObject<HFONT> font = CreateScreenFont(kDescriptionFont);
  for (int e = 0; e < 8; ++e) {
    const struct {
      const char* what;
      const char* text;
      RECT rect;
    } parts[] = {{"title", content::ExerciseTitles[e + 8], kTitleRect},
                 {"aim", content::ExerciseAims[e + 8], kAimRect},
                 {"instructions", content::ExerciseInstructions[e + 8], kInstructionsRect}};
    for (const auto& p : parts) {
      const RECT r = testkit::TextBounds(font.get(), p.rect, p.text, DT_WORDBREAK);
      EXPECT_LE(r.bottom - r.top, p.rect.bottom - p.rect.top) << "exercise " << e + 9 << ": " << p.what;
    }
  }
}

// The course up to the exercise 9-16 screen, and the screen's pictures.
class Exercises9plus : public ExerciseSection {
 protected:
  void SetUp() override {
    // The screen is reached only through the set chooser and the menu of
    // exercises 9-16; a course whose menus have no such clicks yet cannot
    // show it.
    if (!LayoutHas("TWybor_zestawu_screen", "Zestaw9to16Click") ||
        !LayoutHas("TWybor_cwiczenia_2_screen", "Image4Click"))
      GTEST_SKIP() << "the menus do not lead to the exercise 9-16 screen yet";
    ExerciseSection::SetUp();
    module_ = LoadLibraryExA(ExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  }
  // Whether a control of the form has that handler.
  static bool LayoutHas(const char* form, const char* handler) {
    for (const layout::Node& control : CoachLayouts().Form(form).children)
      for (const auto& property : control.properties)
        if (property.second == handler) return true;
    return false;
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
    ExerciseSection::TearDown();
  }
  // From the main menu to the menu of exercises 9-16.
  HWND OpenMenu() { return ExerciseSection::OpenMenu(1); }
  // From the menu of exercises 9-16 to exercise 9..16.
  HWND OpenExercise(HWND menu, int exercise) {
    ClickOn(menu, MenuIcon(1, exercise - 9));
    return Open("Cwiczenie_9plus_screen");
  }
  // The page region shows the picture `id` (clear of the plate, the caption
  // and the clock, which lie over its edges); `off`, when given, counts the
  // points that differ.
  bool PageShows(HWND w, int id, int* off = nullptr) {
    auto& cached = pages_[id];
    if (!cached) cached = std::make_unique<PagePicture>(module_, id);
    const PagePicture& page = *cached;
    const RECT page_rect = PageRect();
    if (page.pixels.width != page_rect.right - page_rect.left) return false;
    const testkit::Pixels shown = testkit::Capture(w);
    int n = 0;
    for (int y = 64; y < 578; y += 2)
      for (int x = 260; x < 798; x += 2)
        n += shown.at(x, y) != page.pixels.at(x - page_rect.left, y - page_rect.top);
    if (off) *off = n;
    return n == 0;
  }
  // Waits until the page region shows the picture `id`.
  ::testing::AssertionResult WaitForPage(HWND w, int id) {
    int off = 0;
    return testkit::Eventually([&] { return PageShows(w, id, &off); },
                               "page " + std::to_string(id) + " shows",
                               [&] { return std::to_string(off) + " points differ"; });
  }
  // The page region shows the picture `id`, and still does a moment later.
  ::testing::AssertionResult KeepsPage(HWND w, int id) {
    int off = 0;
    return testkit::Steadily(
        w, [&] { return PageShows(w, id, &off); }, "page " + std::to_string(id) + " stays",
        [&] { return std::to_string(off) + " points differ"; });
  }
  void ChooseText(HWND w, int text) { ClickControl(w, ("RadioButton" + std::to_string(text)).c_str()); }
  HMODULE module_ = nullptr;
  std::map<int, std::unique_ptr<PagePicture>> pages_;  // decoded once
};

TEST_F(Exercises9plus, EachExerciseShowsItsPlateItsTextsAndTheirSolutions) {
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  CoachBitmap caption("sprawdz"), caption_lit("sprawdz_big");
  for (int exercise = 9; exercise <= 16; ++exercise) {
    SCOPED_TRACE("exercise " + std::to_string(exercise));
    HWND w = OpenExercise(menu, exercise);
    ASSERT_NE(w, nullptr);
    CoachBitmap plate(("Cw_" + std::to_string(exercise) + "_but").c_str());
    EXPECT_TRUE(testkit::ShowsBitmap(w, kPlateAt, plate.bitmap)) << "the exercise's number plate";
    EXPECT_TRUE(WaitForPage(w, PageId(PageIndex(exercise, 1, false)))) << "text 1 first";
    const bool rhythm = page_table::RhythmExercise(exercise);
    for (int text = 1; text <= 5; ++text) {
      SCOPED_TRACE("text " + std::to_string(text));
      const int page = PageId(PageIndex(exercise, text, false));
      const int solution = PageId(PageIndex(exercise, text, true));
      ChooseText(w, text);
      EXPECT_TRUE(WaitForPage(w, page)) << "the text's page";
      const bool below = (exercise == 15 || exercise == 16) && text >= 4;
      // The caption is drawn with the page, beside the icon or below it (none
      // for the rhythm exercises), and not in the other place.
      const POINT caption_at = below ? kCaptionBelow : kCaptionRight;
      const POINT other_place = below ? kCaptionRight : kCaptionBelow;
      if (!rhythm) {
        EXPECT_TRUE(testkit::ShowsBitmap(w, caption_at, caption.bitmap)) << "the caption";
      }
      EXPECT_TRUE(testkit::Steadily(
          w,
          [&] {
            return !testkit::RegionShows(w, other_place, caption.bitmap) &&
                   (!rhythm || !testkit::RegionShows(w, caption_at, caption.bitmap));
          },
          "no caption where none belongs"));
      // The hint: a click on the "?" shows the solution, lit caption and all.
      ClickControl(w, "Podpowiedz");
      EXPECT_TRUE(WaitForPage(w, solution)) << "the solution";
      if (!rhythm) {
        EXPECT_TRUE(testkit::ShowsBitmap(w, caption_at, caption_lit.bitmap)) << "the lit caption";
      }
      // The pointer over the page brings the text's page back.
      testkit::MoveMouse(w, 500, 300);
      EXPECT_TRUE(WaitForPage(w, page)) << "the page again after the pointer crossed it";
      if (text == 1 && exercise == 9) {
        testkit::SavePng(w, testkit::ExeDir() + "coach_exercise9_text1.png");
        ClickControl(w, "Podpowiedz");
        EXPECT_TRUE(WaitForPage(w, solution));
        testkit::SavePng(w, testkit::ExeDir() + "coach_exercise9_text1_solution.png");
        testkit::MoveMouse(w, 60, 300);  // the background ends it too
        EXPECT_TRUE(WaitForPage(w, page)) << "the page again after the pointer crossed the background";
      }
    }
    if (exercise == 12) {
      ChooseText(w, 1);
      EXPECT_TRUE(WaitForPage(w, PageId(PageIndex(exercise, 1, false))));
      testkit::SavePng(w, testkit::ExeDir() + "coach_exercise12.png");
    }
    if (exercise == 16) {
      ChooseText(w, 5);
      EXPECT_TRUE(WaitForPage(w, PageId(PageIndex(exercise, 5, false))));
      testkit::SavePng(w, testkit::ExeDir() + "coach_exercise16.png");
      ClickControl(w, "Podpowiedz");
      EXPECT_TRUE(WaitForPage(w, PageId(PageIndex(exercise, 5, true))));
      testkit::SavePng(w, testkit::ExeDir() + "coach_exercise16_solution.png");
    }
    ClickControl(w, "Back");
    ASSERT_TRUE(WaitFor("Wybor_cwiczenia_2_screen")) << "Back leads to the menu of exercises 9-16";
    menu = Window("Wybor_cwiczenia_2_screen");
    EXPECT_TRUE(testkit::Steadily(
        menu, [&] { return !Shows("Cwiczenie_9plus_screen"); }, "the exercise is gone"));
  }
}

TEST_F(Exercises9plus, MinimisingOnText3AndRestoringShowsText3AgainAndBackStartsAtText1) {
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  HWND w = OpenExercise(menu, 10);
  ASSERT_NE(w, nullptr);
  ChooseText(w, 3);
  ASSERT_TRUE(WaitForPage(w, PageId(PageIndex(10, 3, false))));
  w = MinimiseAndRestore(w);
  ASSERT_NE(w, nullptr) << "restoring shows the exercise again";
  EXPECT_TRUE(WaitForPage(w, PageId(PageIndex(10, 3, false)))) << "with text 3";
  CoachBitmap plate("Cw_10_but");
  EXPECT_TRUE(testkit::ShowsBitmap(w, kPlateAt, plate.bitmap));
  ClickControl(w, "Back");
  ASSERT_TRUE(WaitFor("Wybor_cwiczenia_2_screen")) << "Back after the restore leads to the menu";
  w = OpenExercise(Window("Wybor_cwiczenia_2_screen"), 10);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(WaitForPage(w, PageId(PageIndex(10, 1, false)))) << "a new entry starts at text 1";
}

// Renames an RCDATA resource in the bytes of an executable, of 32 or 64
// bits: the number of its entry in the resource directory changes, nothing
// else.
bool RenameRcdata(std::string& exe, WORD from, WORD to) {
  auto at = [&](size_t offset) { return reinterpret_cast<char*>(&exe[offset]); };
  const auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(at(0));
  const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(at(dos->e_lfanew));
  // The optional headers of the two differ in size before their data
  // directories: the resource directory's place depends on the kind.
  DWORD rva = 0;
  if (nt->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC)
    rva = reinterpret_cast<const IMAGE_NT_HEADERS32*>(nt)
              ->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE]
              .VirtualAddress;
  else if (nt->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC)
    rva = reinterpret_cast<const IMAGE_NT_HEADERS64*>(nt)
              ->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE]
              .VirtualAddress;
  if (!rva) return false;
  const auto* sections = IMAGE_FIRST_SECTION(nt);
  size_t base = 0;
  for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i)
    if (rva >= sections[i].VirtualAddress && rva < sections[i].VirtualAddress + sections[i].SizeOfRawData)
      base = sections[i].PointerToRawData + (rva - sections[i].VirtualAddress);
  if (!base) return false;
  auto find = [&](size_t dir, WORD id) -> IMAGE_RESOURCE_DIRECTORY_ENTRY* {
    const auto* d = reinterpret_cast<IMAGE_RESOURCE_DIRECTORY*>(at(base + dir));
    auto* e = reinterpret_cast<IMAGE_RESOURCE_DIRECTORY_ENTRY*>(at(base + dir + sizeof *d));
    for (int i = 0; i < d->NumberOfNamedEntries + d->NumberOfIdEntries; ++i)
      if (!e[i].NameIsString && e[i].Id == id) return &e[i];
    return nullptr;
  };
  IMAGE_RESOURCE_DIRECTORY_ENTRY* type = find(0, 10);
  if (!type || !type->DataIsDirectory || find(type->OffsetToDirectory, to)) return false;
  IMAGE_RESOURCE_DIRECTORY_ENTRY* entry = find(type->OffsetToDirectory, from);
  if (!entry) return false;
  entry->Id = to;
  return true;
}

// A copy of the course in which page 10001 (exercise 9, text 1) lost its
// number: the screen keeps the picture it had (the blank page), shows the
// rest as usual and goes on working.
class RenamedPage : public Exercises9plus {
 protected:
  std::string ExePath() const override { return testkit::ExeDir() + "../../coach/coach_renamed_page.exe"; }
  void SetUp() override {
    const std::string copy = ExePath();
    ASSERT_TRUE(CopyFileA(CoachPath().c_str(), copy.c_str(), FALSE));
    // The entry of page 10001 in the resource directory of the copy takes the
    // unused number 10000, which keeps the entries in their order.
    std::string exe;
    {
      std::ifstream in(copy, std::ios::binary);
      exe.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_TRUE(RenameRcdata(exe, 10001, 10000));
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << exe;
    Exercises9plus::SetUp();
  }
  void TearDown() override {
    Exercises9plus::TearDown();
    DeleteFileA(ExePath().c_str());
  }
};

TEST_F(RenamedPage, AMissingPageLeavesThePreviousPictureAndNothingElseChanges) {
  {
    PagePicture gone(module_, 10001);
    ASSERT_TRUE(gone.data.empty()) << "the copy has no page 10001";
  }
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  HWND w = OpenExercise(menu, 9);
  ASSERT_NE(w, nullptr);
  CoachBitmap plate("Cw_9_but");
  EXPECT_TRUE(testkit::ShowsBitmap(w, kPlateAt, plate.bitmap));
  EXPECT_TRUE(KeepsPage(w, page_table::BlankPage)) << "text 1 keeps the blank page";
  ChooseText(w, 2);
  EXPECT_TRUE(WaitForPage(w, PageId(PageIndex(9, 2, false))));
  ChooseText(w, 1);
  EXPECT_TRUE(KeepsPage(w, PageId(PageIndex(9, 2, false)))) << "text 1 keeps the page shown before";
  EXPECT_TRUE(coach_->Running());
  EXPECT_TRUE(coach_->Messages().empty()) << coach_->Messages();
}

}  // namespace
