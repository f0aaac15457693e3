/*
 * Wraps a bitmap resource's handle in a new TBitmap, or yields null when LoadBitmapA finds none.
 */
#include "shared/resource_bitmap.h"

#include "framework/forms.h"

std::unique_ptr<TBitmap> LoadBitmapFromResource(const char* name) {
  HBITMAP h = LoadBitmapA(HInstance(), name);
  if (!h) return nullptr;
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetHandle(h);
  return bitmap;
}
