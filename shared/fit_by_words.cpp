/*
 * Measures candidate texts with DrawText's calculating mode and drops words from the end until one
 * fits.
 */
#include "shared/fit_by_words.h"

#include "common_texts.h"

std::string FitByWords(HDC dc, const std::string& text, const std::string& ending, const RECT& rect) {
  const auto fits = [&](const std::string& t) {
    // The 10000-pixel height lets the wrapped height, not a clip, decide the fit.
    RECT r{rect.left, rect.top, rect.right, rect.top + 10000};
    DrawTextA(dc, t.c_str(), -1, &r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    return r.bottom <= rect.bottom && r.right <= rect.right;
  };
  if (fits(text + ending)) return text + ending;
  std::string cut = text;
  for (;;) {
    const size_t blank = cut.find_last_of(' ');
    if (blank == std::string::npos) return content::kEllipsis + ending;  // not even one word fits
    // The text is cut at its last blank, and trailing blanks and commas go, so the ellipsis
    // follows a word.
    cut.resize(blank);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',')) cut.pop_back();
    if (!cut.empty() && fits(cut + content::kEllipsis + ending)) return cut + content::kEllipsis + ending;
  }
}
