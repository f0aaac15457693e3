// Copies a table of the course texts into a screen's own table of the same
// shape: a table whose size differs in any dimension does not compile, so a
// copy can neither read past the texts nor leave part of the screen's
// table unfilled.
#pragma once

#include <cstddef>
#include <cstring>

template <class T, std::size_t N>
void CopyTable(T (&to)[N], const T (&from)[N]) {
  std::memcpy(to, from, sizeof to);
}
