// Where Polish words may be broken at the end of a line, from the Polish
// hyphenation patterns of the system's hyphenation library.
#pragma once

#include <string>
#include <vector>

typedef struct _HyphenDict HyphenDict;

namespace pages {

class Hyphenator {
 public:
  // Loads the patterns; throws a PageError naming the file when it cannot.
  explicit Hyphenator(const std::string& dictionary = DefaultDictionary());
  ~Hyphenator();
  Hyphenator(const Hyphenator&) = delete;
  Hyphenator& operator=(const Hyphenator&) = delete;
  // Per letter of a word: true where a break may come before that letter.
  // At least two letters stay on the line and three go to the next; a
  // word with anything but Polish letters is never broken.
  std::vector<bool> Breaks(const std::u32string& word) const;
  static std::string DefaultDictionary();

 private:
  HyphenDict* dict_ = nullptr;
};

}  // namespace pages
