// Texts of the failure exits, in code page 1250 (literals are split after a
// hex escape so that the next letter is not read as part of it).
#pragma once

// The display-mode interface is not available.
inline constexpr char kDirectDrawFailed[] =
    "B\xb3\xb9"
    "d inicjalizacji DirectDraw!";
// The display mode was refused.
inline constexpr char kModeRefused[] =
    "Nie mo\xbfna ustawi\xe6 \xbf\xb9"
    "danego trybu graficznego!";
// A picture resource failed to load (the name is not added).
inline constexpr char kLoadFailed[] =
    "B\xb3\xb9"
    "d \xb3"
    "adowania pliku ";
