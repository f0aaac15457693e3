// Pictures of the program's own bitmap resources.
#pragma once

#include <memory>

#include "framework/graphics.h"

// A new bitmap of the program's bitmap resource `name` (names are not
// case-sensitive); null when there is none.
std::unique_ptr<TBitmap> LoadBitmapFromResource(const char* name);
