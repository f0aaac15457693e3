#include "framework/graphics.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

COLORREF ColorToRGB(TColor c) {
  if (c < 0) return GetSysColor(c & 0xFF);
  return static_cast<COLORREF>(c);
}

HBRUSH TBrush::Make() const {
  if (Bitmap && Bitmap->Handle()) return CreatePatternBrush(Bitmap->Handle());
  if (Style == bsClear) return nullptr;
  return CreateSolidBrush(ColorToRGB(Color));
}

HPEN TPen::Make() const {
  static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_NULL};
  return CreatePen(styles[Style], Width, ColorToRGB(Color));
}

void TCanvas::FillRect(const RECT& r) {
  GdiObject<HBRUSH> brush(Brush.Make());
  if (brush) ::FillRect(dc_, &r, brush.get());
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  GdiObject<HBRUSH> brush(Brush.Make());
  GdiObject<HPEN> pen(Pen.Make());
  ScopedSelect b(dc_, brush ? static_cast<HGDIOBJ>(brush.get()) : GetStockObject(NULL_BRUSH));
  ScopedSelect p(dc_, pen.get());
  ::Rectangle(dc_, left, top, right, bottom);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (graphic && !graphic->Empty()) graphic->Draw(dc_, x, y);
}

TBitmap::~TBitmap() {
  SetHandle(nullptr);
}

void TBitmap::Select() {
  if (!dc_) {
    dc_ = std::make_unique<MemoryDC>();
    canvas_.SetHandle(dc_->get());
  }
  if (bmp_) {
    HGDIOBJ prev = SelectObject(dc_->get(), bmp_.get());
    if (!old_) old_ = prev;
  }
}

void TBitmap::SetHandle(HBITMAP h) {
  // Deselect before the old bitmap is deleted.
  if (dc_ && old_) {
    SelectObject(dc_->get(), old_);
    old_ = nullptr;
  }
  bmp_.Reset(h);
  width_ = height_ = 0;
  if (h) {
    BITMAP info{};
    GetObject(h, sizeof info, &info);
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    if (dc_) Select();
  }
}

void TBitmap::SetSize(int width, int height) {
  HDC screen = GetDC(nullptr);
  HBITMAP h = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  SetHandle(h);
  TCanvas* c = Canvas();
  c->Brush.Color = clWhite;
  c->Brush.Style = bsSolid;
  c->FillRect(TRect(0, 0, width, height));
}

TCanvas* TBitmap::Canvas() {
  Select();
  return &canvas_;
}

void TBitmap::Draw(HDC dc, int x, int y) const {
  if (!bmp_) return;
  const_cast<TBitmap*>(this)->Select();
  BitBlt(dc, x, y, width_, height_, dc_->get(), 0, 0, SRCCOPY);
}

namespace {

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}

}  // namespace

namespace {

// Reads a JPEG: its header and size, and unless `check_only` its picture,
// decoded into a new 24-bit DIB section (returned). The decoder writes the
// bitmap's own byte order, blue first, straight into its rows: no copy and
// no per-pixel swap. A check goes as far as the decoder's set-up, so that a
// picture that passes it has a header and a format that decode. Throws EJPEG
// for a damaged picture.
HBITMAP ReadJpeg(const uint8_t* data, size_t size, bool check_only, int& width, int& height) {
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.emit_message = OnJpegMessage;
  HBITMAP volatile dib = nullptr;  // read after a jump
  std::vector<JSAMPROW> rows;      // declared before the jump point, so it survives it
  // Only plain data lives across the jump: the error text is copied out and
  // thrown after libjpeg has been cleaned up.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    if (dib) DeleteObject(dib);
    throw EJPEG(std::string("JPEG error: ") + err.message);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  if (check_only) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down: row y is the y-th in memory
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib) {
    jpeg_destroy_decompress(&info);
    throw EJPEG("JPEG error: out of memory");
  }
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  rows.resize(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[static_cast<size_t>(y)] = static_cast<JSAMPLE*>(bits) + stride * y;
  while (info.output_scanline < info.output_height)
    jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return dib;
}

}  // namespace

void TJPEGImage::LoadFromStream(TMemoryStream& stream) {
  const uint8_t* data = stream.Memory() + stream.Position;
  const size_t size = stream.Size() - stream.Position;
  int w = 0, h = 0;
  ReadJpeg(data, size, true, w, h);
  bitmap_.SetHandle(nullptr);
  data_.assign(data, data + size);
  width_ = w;
  height_ = h;
  stream.Position = stream.Size();
}

TBitmap& TJPEGImage::Decoded() const {
  if (!data_.empty()) {
    int w = 0, h = 0;
    try {
      bitmap_.SetHandle(ReadJpeg(data_.data(), data_.size(), false, w, h));
    } catch (const EJPEG&) {
      // The data passed the check when loaded; should its middle still be
      // damaged, the picture is left empty rather than half drawn.
      width_ = height_ = 0;
    }
    std::vector<uint8_t>().swap(data_);  // decoded once: the data is not needed again
  }
  return bitmap_;
}

TBitmap* TPicture::Bitmap() {
  if (auto* b = dynamic_cast<TBitmap*>(graphic_.get())) return b;
  graphic_ = std::make_unique<TBitmap>();
  return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::LoadFromResourceName(HINSTANCE instance, const std::string& name) {
  if (FindResourceA(instance, name.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */)) {
    TMemoryStream stream;
    stream.LoadFromResource(instance, name.c_str(), MAKEINTRESOURCEA(10));
    auto jpeg = std::make_unique<TJPEGImage>();
    jpeg->LoadFromStream(stream);
    graphic_ = std::move(jpeg);
    return;
  }
  HBITMAP h =
      static_cast<HBITMAP>(LoadImageA(instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!h) throw Exception("Picture " + name + " not found");
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetHandle(h);
  graphic_ = std::move(bmp);
}
