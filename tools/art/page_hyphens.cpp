/*
 * Finds where a Polish word may break. Breaks lowercases the word into the patterns' one-byte code
 * page, runs libhyphen over it, and turns the digit that follows each letter into a flag per
 * letter. The dictionary is loaded in the constructor and freed in the destructor, which is why
 * copying is deleted.
 */
#include "tools/art/page_hyphens.h"

#include <hyphen.h>

#include "tools/art/page_text.h"

namespace pages {

namespace {

// The Polish letters in the patterns' code page (ISO 8859-2), lower case.
int Latin2Lower(char32_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<int>(c);
  if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A' + 'a');
  switch (c) {
    case U'ą':
    case U'Ą':
      return 0xB1;
    case U'ć':
    case U'Ć':
      return 0xE6;
    case U'ę':
    case U'Ę':
      return 0xEA;
    case U'ł':
    case U'Ł':
      return 0xB3;
    case U'ń':
    case U'Ń':
      return 0xF1;
    case U'ó':
    case U'Ó':
      return 0xF3;
    case U'ś':
    case U'Ś':
      return 0xB6;
    case U'ź':
    case U'Ź':
      return 0xBC;
    case U'ż':
    case U'Ż':
      return 0xBF;
    default:
      return -1;
  }
}

}  // namespace

std::string Hyphenator::DefaultDictionary() {
  return "/usr/share/hyphen/hyph_pl_PL.dic";
}

Hyphenator::Hyphenator(const std::string& dictionary) : dict_(hnj_hyphen_load(dictionary.c_str())) {
  if (!dict_)
    throw PageError(dictionary + ": the Polish hyphenation patterns cannot be read (package hyphen-pl)");
}

Hyphenator::~Hyphenator() {
  hnj_hyphen_free(dict_);
}

std::vector<bool> Hyphenator::Breaks(const std::u32string& word) const {
  std::vector<bool> breaks(word.size(), false);
  std::string latin2;
  for (char32_t c : word) {
    const int b = Latin2Lower(c);
    // A single character without a code here leaves every flag false.
    if (b < 0) return breaks;
    latin2 += static_cast<char>(b);
  }
  const int n = static_cast<int>(latin2.size());
  // A word under five letters cannot keep two letters before a break and three after it.
  if (n < 5) return breaks;
  std::vector<char> hyphens(n + 5, 0);
  char** rep = nullptr;
  int* pos = nullptr;
  int* cut = nullptr;
  // The last four arguments are libhyphen's left and right minimums and their compound
  // counterparts. The replacement arrays that the call allocates are freed whether or not it
  // failed.
  const int failed =
      hnj_hyphen_hyphenate3(dict_, latin2.c_str(), n, hyphens.data(), nullptr, &rep, &pos, &cut, 2, 3, 2, 2);
  if (rep) {
    for (int i = 0; i < n; ++i) free(rep[i]);
    free(rep);
  }
  free(pos);
  free(cut);
  if (failed) return breaks;
  // An odd digit after letter i allows a break between letters i and i + 1.
  for (int i = 1; i + 3 <= n; ++i)
    if (i >= 2 && (hyphens[i - 1] & 1)) breaks[i] = true;
  // For a seven-letter word, only positions 2, 3 and 4 can be true.
  return breaks;
}

}  // namespace pages
