// Colours, canvases, bitmaps, JPEG pictures and the picture holder.
#pragma once

#include "framework/classes.h"
#include "framework/gdi.h"

#include <memory>
#include <string>
#include <vector>

// A colour: 0x00BBGGRR, or a system colour (0x80000000 | COLOR_xxx).
using TColor = int32_t;
constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clGreen = 0x008000,
                 clBlue = 0xFF0000, clGray = 0x808080, clSilver = 0xC0C0C0, clYellow = 0x00FFFF;
constexpr TColor clBtnFace = static_cast<TColor>(0x80000000u | COLOR_BTNFACE);
constexpr TColor clHighlightText = static_cast<TColor>(0x80000000u | COLOR_HIGHLIGHTTEXT);
constexpr TColor clWindow = static_cast<TColor>(0x80000000u | COLOR_WINDOW);
constexpr TColor clWindowText = static_cast<TColor>(0x80000000u | COLOR_WINDOWTEXT);
constexpr TColor clInfoBk = static_cast<TColor>(0x80000000u | COLOR_INFOBK);
constexpr TColor clInfoText = static_cast<TColor>(0x80000000u | COLOR_INFOTEXT);
constexpr TColor clBtnText = static_cast<TColor>(0x80000000u | COLOR_BTNTEXT);
// The colour from its red, green and blue parts.
constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>(RGB(r, g, b));
}
COLORREF ColorToRGB(TColor c);

struct TRect : RECT {
  TRect() : RECT{0, 0, 0, 0} {}
  TRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};
inline TRect Rect(int l, int t, int r, int b) {
  return TRect(l, t, r, b);
}

class TBitmap;
class TCanvas;

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psDash, psDot, psClear };

class TBrush {
 public:
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  TBitmap* Bitmap = nullptr;  // a pattern; not owned
  // A brush for the current settings, or null for a clear brush.
  HBRUSH Make() const;
};

class TPen {
 public:
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
  int Width = 1;
  HPEN Make() const;
};

// Drawing on a device context. A canvas either borrows its DC (a window's)
// or is given one by its owner (a bitmap's memory DC).
class TCanvas : public TObject {
 public:
  TCanvas() = default;
  explicit TCanvas(HDC dc) : dc_(dc) {}
  HDC Handle() const { return dc_; }
  void SetHandle(HDC dc) { dc_ = dc; }
  TBrush Brush;
  TPen Pen;

  void FillRect(const RECT& r);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const RECT& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  // Copies a picture to a point, from its top left corner.
  void Draw(int x, int y, class TGraphic* graphic);

 private:
  HDC dc_ = nullptr;
};

class TGraphic : public TObject {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  virtual void Draw(HDC dc, int x, int y) const = 0;
};

// A device-dependent bitmap with its own canvas.
class TBitmap : public TGraphic {
 public:
  TBitmap() = default;
  ~TBitmap() override;
  // Takes ownership of the handle (null empties the bitmap).
  void SetHandle(HBITMAP h);
  HBITMAP Handle() const { return bmp_.get(); }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Empty() const override { return !bmp_; }
  // A new blank bitmap of this size, white.
  void SetSize(int width, int height);
  // The canvas draws into the bitmap; it stays valid while the bitmap lives.
  TCanvas* Canvas();
  void Draw(HDC dc, int x, int y) const override;

 private:
  void Select();
  GdiObject<HBITMAP> bmp_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<MemoryDC> dc_;
  HGDIOBJ old_ = nullptr;
  TCanvas canvas_;
};

// The library's JPEG exception: a damaged picture raises it.
class EJPEG : public Exception {
 public:
  using Exception::Exception;
};

// A JPEG picture, decoded into a 24-bit bitmap once, when it is first drawn
// or its bitmap is asked for. Loading checks the data, so that a damaged
// picture raises EJPEG then, and keeps it compressed until that first use:
// a screen-sized picture decoded costs more time than the rest of making
// its form and more memory than a screen that is never shown needs.
class TJPEGImage : public TGraphic {
 public:
  void LoadFromStream(TMemoryStream& stream);
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Empty() const override { return width_ == 0 || height_ == 0; }
  void Draw(HDC dc, int x, int y) const override { Decoded().Draw(dc, x, y); }
  TBitmap& Bitmap() { return Decoded(); }

 private:
  TBitmap& Decoded() const;
  mutable std::vector<uint8_t> data_;  // the compressed picture, until decoded
  mutable TBitmap bitmap_;
  mutable int width_ = 0, height_ = 0;
};

// What an image shows: a bitmap, a JPEG picture, or nothing.
class TPicture : public TObject {
 public:
  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> g) { graphic_ = std::move(g); }
  // The picture as a bitmap; an empty picture becomes a new bitmap.
  TBitmap* Bitmap();
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }
  // Loads the program's resource of that name: RCDATA holding a JPEG, or a
  // bitmap. Throws when neither exists or the picture is damaged.
  void LoadFromResourceName(HINSTANCE instance, const std::string& name);

 private:
  std::unique_ptr<TGraphic> graphic_;
};
