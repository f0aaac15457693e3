// The texts of the exercise pages and what each exercise does to them,
// before any typesetting: reading a source, the letters a page hides, and
// the words that do not belong. Plain text logic, so that it can be tested
// on its own; the typesetter (page_typeset.h) lays the result out.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pages {

class PageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a page does to its text; the solution of every kind shows the text
// itself (for the intruders: with those words marked), and the two rhythm
// kinds have no solution.
enum class Kind {
  kBlank,             // the pale drawing alone
  kMissingLetters,    // letters inside the longer words are missing
  kHiddenBeginnings,  // the first letters of the longer words are hidden
  kHiddenBoth,        // the first and the last letters of the longer words are hidden
  kNoSpaces,          // the lines of the solution with their spaces taken out
  kThreeBlocks,       // every line three centred blocks of words
  kTwoBlocks,         // every line two centred blocks of words
  kUpperHalves,       // only the upper half of every printed line
  kIntruders,         // words mixed in that do not fit; the solution marks them
};

// The kind named in a page list ("missing-letters", ...); throws for an unknown name.
Kind KindNamed(const std::string& name);
const char* KindName(Kind kind);

// One text as its author wrote it.
struct Text {
  std::u32string title;
  // Each paragraph's words joined by single blanks, the markup removed.
  std::vector<std::u32string> paragraphs;
  // Per paragraph and character: part of a word that does not belong.
  std::vector<std::vector<bool>> intruders;
};

// Reads a source: the title on the first line, an empty line, then
// paragraphs separated by empty lines (the lines of a paragraph are joined).
// "{word}" marks a word mixed in that does not belong. `file` names the
// source in the messages.
Text ParseText(const std::string& utf8, const std::string& file);

std::u32string FromUtf8(const std::string& s, const std::string& file);
std::string ToUtf8(const std::u32string& s);
std::string ToUtf8(char32_t c);

// The letters of Polish (and the other Latin letters).
bool IsLetter(char32_t c);

// Which letters of a word of `letters` letters a page of `kind` hides, by
// position in the word (0 = first letter). Short words stay whole.
std::vector<int> HiddenPositions(Kind kind, int letters);

// Per character of a paragraph: hidden on the page of `kind`. A word is a
// run of letters; digits and punctuation always show.
std::vector<bool> HiddenLetters(Kind kind, const std::u32string& paragraph);

// Per character of a paragraph: a blank that ties a one-letter word (a, i,
// o, u, w, z, in either case) to the word after it, so that, as Polish
// typesetting has it, no line and no block of words ends with one.
std::vector<bool> BoundBlanks(const std::u32string& paragraph);

}  // namespace pages
