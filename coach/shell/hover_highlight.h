// The hover pattern of the main menu and of every screen: one Clean flag per
// screen and one Highlighted flag per button (a button and its label share
// one).
#pragma once

#include <algorithm>
#include <vector>

class HoverHighlight {
 public:
  explicit HoverHighlight(int buttons) : highlighted_(buttons, 0) {}
  // Over button `i`: true when its picture must be drawn now (it was not lit).
  bool Enter(int i) {
    if (highlighted_[i]) return false;
    highlighted_[i] = 1;
    clean_ = 0;
    return true;
  }
  // Over the background: true when the highlights must be wiped now.
  bool Leave() {
    if (clean_) return false;
    Reset();
    return true;
  }
  bool Lit(int i) const { return highlighted_[i] != 0; }
  // The screen was drawn anew without highlights: the next move over a
  // button draws it lit.
  void Reset() {
    std::fill(highlighted_.begin(), highlighted_.end(), 0);
    clean_ = 1;
  }

 private:
  int clean_ = 1;
  std::vector<int> highlighted_;
};
