// What the tests of the exercise section share: its screens' controls by
// their names in the stored layouts, the way from the main menu to each
// screen, and the expected pictures: what the screens draw, drawn again with
// the system's text drawing in the screens' own fonts and rectangles, over
// the screen as it was captured before.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "coach/exercises/cwiczenie_1.h"
#include "coach/exercises/cwiczenie_2.h"
#include "coach/exercises/digit_pyramid.h"
#include "coach/exercises/exercise_menu.h"
#include "coach/exercises/exercise_screen.h"
#include "coach/exercises/schulte_screen.h"
#include "coach/exercises/schulte_table.h"
#include "coach/exercises/wybor_zestawu.h"
#include "coach_texts.h"
#include "shared/screen_font.h"
#include "tests/coach/coach_fixture.h"

// ---- pixels -------------------------------------------------------------

using testkit::Region;
using testkit::Rendered;
using testkit::RenderedRegion;

// `shown` with the areas as `plain` has them: a panel's area restored from
// the screen's background picture.
inline testkit::Pixels Restored(testkit::Pixels shown, const testkit::Pixels& plain,
                                const std::vector<RECT>& areas) {
  for (const RECT& r : areas)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        shown.data[static_cast<size_t>(y) * shown.width + x] = plain.at(x, y);
  return shown;
}

// A background picture of the course, as its screen shows it.
inline testkit::Pixels Background(const char* name) {
  HMODULE module = LoadLibraryExA(CoachPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  TPicture picture;
  picture.LoadFromResourceName(module, name);
  FreeLibrary(module);
  return testkit::Capture(dynamic_cast<TJPEGImage*>(picture.Graphic())->Bitmap());
}

// How many pixels of the rectangle differ.
inline int Differences(const testkit::Pixels& a, const testkit::Pixels& b, const RECT& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (a.at(x, y) != b.at(x, y)) ++n;
  return n;
}

// Black text on a transparent background, as the screens draw it.
inline void Text(HDC dc, HFONT font, const char* text, int length, RECT r, UINT format) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  ScopedSelect select(dc, font);
  DrawTextA(dc, text, length, &r, format);
}

// A screen font of the test process, released with its holder.
struct Font {
  explicit Font(const ScreenFontSpec& spec) : font(CreateScreenFont(spec)) {}
  HFONT get() const { return font.get(); }
  GdiObject<HFONT> font;
};

// ---- the section ----------------------------------------------------------

inline std::string ExerciseScreen(int n) {
  return "Cwiczenie_" + std::to_string(n) + "_screen";
}

// The two menus of exercises (1-8 and 9-16), and the names of the icon and
// of the label of each position on them.
inline const char* MenuScreen(int set) {
  return set == 0 ? "Wybor_cwiczenia_screen" : "Wybor_cwiczenia_2_screen";
}
inline constexpr const char* kMenuIcons[2][8] = {
    {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10"},
    {"Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10", "Image11"}};
inline constexpr const char* kMenuLabels[2][8] = {
    {"Image2", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17"},
    {"Image2", "Image3", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17"}};

// The course on its main menu, and the way into the exercise section.
class ExerciseSection : public Coach {
 protected:
  // The icon and the label of a set (0: exercises 1-8, 1: 9-16) on the
  // set chooser.
  static POINT SetIcon(int set) {
    return Centre("TWybor_zestawu_screen", set == 0 ? "Zestaw1to8" : "Zestaw9to16");
  }
  static POINT SetLabel(int set) { return Centre("TWybor_zestawu_screen", set == 0 ? "Image2" : "Image3"); }
  // The icon and the label of position k (0-7) of the menu of a set.
  static POINT MenuIcon(int set, int k) {
    return Centre(std::string("T") + MenuScreen(set), kMenuIcons[set][k]);
  }
  static POINT MenuLabel(int set, int k) {
    return Centre(std::string("T") + MenuScreen(set), kMenuLabels[set][k]);
  }

  // Start of an exercise screen of 1-8 (exercise 5's layout names it
  // "Sttart").
  POINT StartOf(HWND screen) const {
    return ControlOf(screen, FormOf(screen) == "TCwiczenie_5_screen" ? "Sttart" : "Start");
  }

  HWND Open(const std::string& caption) {
    return WaitFor(caption.c_str()) ? Window(caption.c_str()) : nullptr;
  }
  HWND OpenChooser() {
    ClickOn(menu_, Centre("TMain_menu_screen", "Cwiczenia"));
    return Open("Wybor_zestawu_screen");
  }
  HWND OpenMenu(int set) {
    HWND chooser = OpenChooser();
    if (!chooser) return nullptr;
    ClickOn(chooser, SetIcon(set));
    return Open(MenuScreen(set));
  }
  // Exercise n (1-8) from the main menu.
  HWND OpenExercise(int n) {
    HWND menu = OpenMenu(0);
    if (!menu) return nullptr;
    ClickOn(menu, MenuIcon(0, n - 1));
    return Open(ExerciseScreen(n));
  }
};

// ---- the expected pictures ------------------------------------------------

inline void DrawPairPyramid(HDC dc, const digit_pyramid::PairGrid& grid) {
  Font font(pair_pyramid::kContentFont);
  Text(dc, font.get(), &grid[0][0], sizeof grid, pair_pyramid::ContentRect, DT_CENTER | DT_WORDBREAK);
}

inline void DrawFullPyramid(HDC dc, const digit_pyramid::FullGrid& grid) {
  Font font(full_pyramid::kContentFont);
  Text(dc, font.get(), &grid[0][0], sizeof grid, full_pyramid::ContentRect, DT_CENTER | DT_WORDBREAK);
}

inline void DrawTable(HDC dc, const char (*cells)[3], int side, int left) {
  Font font(schulte_screen::kCellFont);
  for (int k = 0; k < side * side; ++k)
    Text(dc, font.get(), cells[k], -1, schulte_screen::CellRect(k, side, left), DT_CENTER);
}

inline RECT TableRect(int side, int left) {
  return {left, schulte_table::kTableTop, left + side * schulte_table::kCellSize,
          schulte_table::kTableTop + side * schulte_table::kCellSize};
}

inline void DrawSetInfo(HDC dc, int set) {
  Font font(set_chooser::kSetInfoFont);
  for (int i = 0; i < 8; ++i)
    Text(dc, font.get(), content::ExerciseTitles[8 * set + i], -1, set_chooser::NameRect(i),
         DT_CENTER | DT_WORDBREAK);
  for (int j = 0; j < 5; ++j)
    Text(dc, font.get(), content::SetDescriptionLines[5 * set + j], -1, set_chooser::LineRect(j),
         DT_WORDBREAK);
  Text(dc, font.get(), content::SetNumbers[set], -1, set_chooser::NumberRect, DT_CENTER | DT_WORDBREAK);
}

inline void DrawExerciseInfo(HDC dc, int exercise) {
  Font font(exercise_menu::kInfoFont);
  Text(dc, font.get(), content::ExerciseTitles[exercise - 1], -1, exercise_menu::TitleRect, DT_WORDBREAK);
  Text(dc, font.get(), content::ExerciseAims[exercise - 1], -1, exercise_menu::AimRect, DT_WORDBREAK);
  Text(dc, font.get(), content::ExerciseInstructions[exercise - 1], -1, exercise_menu::InstructionsRect,
       DT_WORDBREAK);
}

inline void DrawBitmap(HDC dc, TBitmap& b, POINT at) {
  b.Draw(dc, at.x, at.y);
}

inline void DrawDescription(HDC dc, int n) {
  Font font(kDescriptionFont);
  const std::string instructions =
      std::string(content::ExerciseInstructions[n - 1]) + content::ExerciseInstructionsEnd[n - 1];
  Text(dc, font.get(), content::ExerciseTitles[n - 1], -1, exercise_frame::TitleRect, DT_WORDBREAK);
  Text(dc, font.get(), content::ExerciseAims[n - 1], -1, exercise_frame::AimRect, DT_WORDBREAK);
  Text(dc, font.get(), instructions.c_str(), -1, exercise_frame::InstructionsRect, DT_WORDBREAK);
}

// The stopwatch's display as the screen draws it.
inline void DrawStopwatch(HDC dc, const char* text) {
  Font font(schulte_screen::kStopwatchFont);
  SetBkColor(dc, kPageColour);
  SetTextColor(dc, schulte_screen::StopwatchColour);
  ScopedSelect select(dc, font.get());
  RECT band = schulte_screen::StopwatchRect;
  DrawTextA(dc, text, -1, &band, DT_CENTER | DT_CALCRECT);
  band.left = schulte_screen::StopwatchRect.left;
  band.right = schulte_screen::StopwatchRect.right;
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
  RECT r = schulte_screen::StopwatchRect;
  DrawTextA(dc, text, -1, &r, DT_CENTER);
}
