// Typesetting of the exercise pages: a text set in a serif book face with
// Pango over cairo (justified, hyphenated, Polish shaping) on the pale
// drawing that lies behind every page, and the page of each exercise kind
// made from the same layout as its solution.
#pragma once

#include <string>
#include <vector>

#include "tools/art/art.h"
#include "tools/art/page_hyphens.h"
#include "tools/art/page_text.h"

namespace pages {

// Size of a page picture and the printed area on it. The left margin keeps
// the band where the screen lays its hint caption over the page clear.
struct PageGeometry {
  static constexpr int kWidth = 594, kHeight = 523;
  static constexpr double kLeft = 54, kRight = 46, kTop = 30, kBottom = 28;
};

// The face every page is set in, and its Debian package.
inline constexpr const char* kPageFace = "TeX Gyre Schola";
inline constexpr const char* kPageFacePackage = "fonts-texgyre";

// What a typeset page took.
struct PageReport {
  int lines = 0;         // printed lines (rows of blocks) of the body
  double used = 0;       // height of title and body, pixels
  double available = 0;  // height of the printed area, pixels
};

class Typesetter {
 public:
  // Checks that the face is installed; throws a PageError when it is not.
  explicit Typesetter(const Hyphenator& hyphenator);
  // The pale drawing alone: the blank page.
  art::Surface Blank() const;
  // The page of `kind` made from `text`, or (solution) its solution. A text
  // that does not fit the printed area is an error naming `file`.
  art::Surface Page(const Text& text, Kind kind, bool solution, const std::string& file,
                    PageReport* report = nullptr) const;
  // The words of `text` where the page of `kind` draws a hidden and a shown
  // character with one glyph (a ligature such as "fi"): hiding the one would
  // hide the other too. A page that hides letters is refused while there is one.
  std::vector<std::string> SharedGlyphs(const Text& text, Kind kind) const;

 private:
  const Hyphenator& hyphenator_;
};

}  // namespace pages
