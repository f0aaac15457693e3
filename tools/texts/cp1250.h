// Code page 1250, the 8-bit character set of every text the programs draw.
// The lower half is ASCII; the upper half is the table in cp1250.cpp.
#pragma once

#include <optional>

namespace texts {

// The byte that stands for a Unicode code point, or nothing when the code
// page has no such character (and for code points that are not characters).
std::optional<unsigned char> ToCp1250(char32_t code_point);

// The code point of a byte; 0 for the five bytes the code page leaves unused
// (0x81, 0x83, 0x88, 0x90, 0x98).
char32_t FromCp1250(unsigned char byte);

// Whether a byte is a letter or a digit, as counted in word counts.
bool IsCp1250LetterOrDigit(unsigned char byte);

}  // namespace texts
