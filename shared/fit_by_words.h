// A text cut to the rectangle it is drawn in.
#pragma once

#include <windows.h>

#include <string>

// `text` as it fits into `rect` word-wrapped in the font selected into
// `dc`: whole when it fits, else cut after its last word that still fits,
// with an ellipsis, and `ending` (which the cut keeps) after it.
std::string FitByWords(HDC dc, const std::string& text, const std::string& ending, const RECT& rect);
