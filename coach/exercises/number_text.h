// The decimal text of a small count, as the exercise screens write cell
// numbers and counts. Plain C++, no platform headers.
#pragma once

// Writes n (0..99) into a 3-byte text: one digit or two, then the
// terminator. A number outside 0..99 leaves the text as it was.
inline void NumberToText(int n, char* text) {
  if (n < 0 || n >= 100) return;
  if (n < 10) {
    text[0] = static_cast<char>('0' + n);
    text[1] = '\0';
  } else {
    text[0] = static_cast<char>('0' + n / 10);
    text[1] = static_cast<char>('0' + n % 10);
    text[2] = '\0';
  }
}
