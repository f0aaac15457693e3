// Code page 1250, the 8-bit character set of every text the programs draw
// (the lower half is ASCII; the upper half is the table in cp1250.cpp), and
// UTF-8, the encoding of the sources that the build converts and of many of
// the texts a user opens in the pacer. Plain C++, built for both sides.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace texts {

// The byte that stands for a Unicode code point, or nothing when the code
// page has no such character (and for code points that are not characters).
std::optional<unsigned char> ToCp1250(char32_t code_point);

// The code point of a byte; 0 for the five bytes the code page leaves unused
// (0x81, 0x83, 0x88, 0x90, 0x98).
char32_t FromCp1250(unsigned char byte);

// What a UTF-8 sequence's first byte says: the sequence's length (1 for a
// character of its own, 0 for a byte that starts none), the character's
// bits it carries in `c`, and the least character of that length in `min`.
int Utf8Lead(unsigned char lead, char32_t& c, char32_t& min);
// Whether a decoded sequence is a character: not overlong (below `min`),
// not a surrogate, not beyond U+10FFFF.
inline bool Utf8Valid(char32_t c, char32_t min) {
  return c >= min && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// Decodes one UTF-8 sequence at `at` into `c`; returns its length, or 0
// when the bytes are no valid sequence (truncated, overlong, a surrogate,
// beyond U+10FFFF).
int DecodeUtf8(std::string_view s, size_t at, char32_t& c);

// Whether a byte is a letter or a digit, as counted in word counts.
bool IsCp1250LetterOrDigit(unsigned char byte);

}  // namespace texts
