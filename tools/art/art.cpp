#include "tools/art/art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <jpeglib.h>

#include "framework/text/cp1250.h"
#include "tools/art/files.h"

namespace fs = std::filesystem;

namespace art {
namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw ArtError(file + ":" + std::to_string(line) + ": " + what);
}

struct Word {
  std::string text;
  bool quoted = false;
};

std::vector<Word> SplitWords(const std::string& line, const std::string& file, int line_no) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    Word w;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      for (;;) {
        if (i >= line.size()) Fail(file, line_no, "unterminated quoted text");
        char c = line[i++];
        if (c == '"') break;
        if (c == '\\') {
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) Fail(file, line_no, "unknown escape");
          c = line[i++];
        }
        w.text += c;
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w.text += line[i++];
    }
    words.push_back(std::move(w));
  }
  return words;
}

int ToInt(const std::string& s, const std::string& file, int line) {
  try {
    size_t used = 0;
    int v = std::stoi(s, &used);
    if (used == s.size()) return v;
  } catch (const std::exception&) {
  }
  Fail(file, line, "expected a number, found \"" + s + "\"");
}

// ---- drawing helpers ------------------------------------------------------

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetRgb(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// The house colours (0..1) shared by the built-in parts of the pictures.
const Rgb kInk{28 / 255., 52 / 255., 92 / 255.};
const Rgb kAccent{36 / 255., 110 / 255., 185 / 255.};
const Rgb kAccentLight{120 / 255., 178 / 255., 230 / 255.};
const Rgb kWarm{245 / 255., 166 / 255., 35 / 255.};
const Rgb kWhite{1, 1, 1};
const Rgb kCaptionBlue{0, 60 / 255., 200 / 255.};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void SelectFont(cairo_t* cr, bool bold, double size, const char* face = "Liberation Sans") {
  cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& t) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, t.c_str(), &e);
  return e.x_advance;
}

// The largest size up to `size` at which the text fits into `width`.
double FitSize(cairo_t* cr, const std::string& t, bool bold, double size, double width) {
  for (; size > 6; size -= 0.5) {
    SelectFont(cr, bold, size);
    if (TextWidth(cr, t) <= width) break;
  }
  SelectFont(cr, bold, size);
  return size;
}

enum class Align { kLeft, kCenter, kRight };

// One line of text in a box: vertically centred on the capitals (or from
// the top), aligned as asked.
void DrawText(cairo_t* cr, const std::string& t, double x, double y, double w, double h, Align align,
              bool top = false) {
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  double tw = TextWidth(cr, t);
  double tx = align == Align::kLeft ? x : align == Align::kCenter ? x + (w - tw) / 2 : x + w - tw;
  double ty = top ? y + fe.ascent : y + (h - cap.height) / 2 - cap.y_bearing;
  cairo_move_to(cr, std::round(tx), std::round(ty));
  cairo_show_text(cr, t.c_str());
  cairo_new_path(cr);  // no current point left for the next shape to join
}

// A round button face: a disc with a soft rim; lit faces glow warm.
void Disc(cairo_t* cr, double x, double y, double w, double h, bool lit) {
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2 - 1;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  Rgb top = lit ? Mix(kWarm, kWhite, 0.35) : Mix(kAccent, kWhite, 0.25);
  Rgb bottom = lit ? kWarm : Mix(kAccent, kInk, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, kWhite);
  cairo_stroke(cr);
}

// Where an icon goes: its box, the box's centre and shorter side, and
// whether its group is lit.
struct IconBox {
  double x, y, w, h, cx, cy, s;
  bool lit;
};

// The face that an icon's painter draws on: none, or a round button face
// (Disc) with the colour set to white for the symbol on it.
enum class Face { kNone, kDisc };

void Book(cairo_t* cr, const IconBox& b) {
  cairo_set_line_width(cr, b.s * 0.045);
  double bw = b.s * 0.27, bh = b.s * 0.34, top = b.cy - bh / 2;
  for (int side : {-1, 1}) {
    cairo_move_to(cr, b.cx, top + b.s * 0.04);
    cairo_curve_to(cr, b.cx + side * bw * 0.4, top - b.s * 0.03, b.cx + side * bw * 0.8, top - b.s * 0.02,
                   b.cx + side * bw, top);
    cairo_line_to(cr, b.cx + side * bw, top + bh);
    cairo_curve_to(cr, b.cx + side * bw * 0.8, top + bh - b.s * 0.02, b.cx + side * bw * 0.4,
                   top + bh - b.s * 0.03, b.cx, top + bh + b.s * 0.04);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  SetRgb(cr, Mix(kAccent, kInk, 0.2));
  cairo_set_line_width(cr, b.s * 0.02);
  for (int side : {-1, 1})
    for (int k = 1; k <= 3; ++k) {
      double ly = top + bh * k / 4.5 + b.s * 0.03;
      cairo_move_to(cr, b.cx + side * bw * 0.2, ly);
      cairo_line_to(cr, b.cx + side * bw * 0.8, ly - b.s * 0.01);
      cairo_stroke(cr);
    }
}

void Eye(cairo_t* cr, const IconBox& b) {
  double ew = b.s * 0.32, eh = b.s * 0.2;
  cairo_move_to(cr, b.cx - ew, b.cy);
  cairo_curve_to(cr, b.cx - ew * 0.5, b.cy - eh * 1.4, b.cx + ew * 0.5, b.cy - eh * 1.4, b.cx + ew, b.cy);
  cairo_curve_to(cr, b.cx + ew * 0.5, b.cy + eh * 1.4, b.cx - ew * 0.5, b.cy + eh * 1.4, b.cx - ew, b.cy);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetRgb(cr, b.lit ? Mix(kWarm, kInk, 0.5) : kInk);
  cairo_arc(cr, b.cx, b.cy, eh * 0.85, 0, 2 * M_PI);
  cairo_fill(cr);
  SetRgb(cr, kWhite);
  cairo_arc(cr, b.cx + eh * 0.3, b.cy - eh * 0.3, eh * 0.25, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Stopwatch(cairo_t* cr, const IconBox& b) {
  double r = b.s * 0.22;
  cairo_set_line_width(cr, b.s * 0.05);
  cairo_arc(cr, b.cx, b.cy + b.s * 0.04, r, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_rectangle(cr, b.cx - b.s * 0.05, b.cy - r - b.s * 0.13, b.s * 0.1, b.s * 0.07);
  cairo_fill(cr);
  cairo_move_to(cr, b.cx, b.cy + b.s * 0.04);
  cairo_line_to(cr, b.cx + r * 0.55, b.cy + b.s * 0.04 - r * 0.55);
  cairo_stroke(cr);
}

void Info(cairo_t* cr, const IconBox& b) {
  cairo_arc(cr, b.cx, b.cy - b.s * 0.2, b.s * 0.055, 0, 2 * M_PI);
  cairo_fill(cr);
  RoundedRect(cr, b.cx - b.s * 0.05, b.cy - b.s * 0.08, b.s * 0.1, b.s * 0.3, b.s * 0.03);
  cairo_fill(cr);
}

// The hint button: a question mark on the disc.
void Question(cairo_t* cr, const IconBox& b) {
  SelectFont(cr, true, b.s * 0.62);
  DrawText(cr, "?", b.x, b.y, b.w, b.h, Align::kCenter);
}

void Back(cairo_t* cr, const IconBox& b) {
  cairo_set_line_width(cr, b.s * 0.07);
  cairo_arc_negative(cr, b.cx + b.s * 0.02, b.cy + b.s * 0.04, b.s * 0.18, 0.0, -M_PI * 0.95);
  cairo_stroke(cr);
  double ax = b.cx + b.s * 0.02 - b.s * 0.18, ay = b.cy + b.s * 0.02;
  cairo_move_to(cr, ax - b.s * 0.11, ay - b.s * 0.02);
  cairo_line_to(cr, ax + b.s * 0.1, ay - b.s * 0.02);
  cairo_line_to(cr, ax, ay + b.s * 0.12);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A sheet with a folded corner; the number is text on top of it.
void Doc(cairo_t* cr, const IconBox& b) {
  double dw = b.s * 0.7, dh = b.s * 0.9, dx = b.cx - dw / 2, dy = b.cy - dh / 2, f = b.s * 0.2;
  cairo_move_to(cr, dx, dy);
  cairo_line_to(cr, dx + dw - f, dy);
  cairo_line_to(cr, dx + dw, dy + f);
  cairo_line_to(cr, dx + dw, dy + dh);
  cairo_line_to(cr, dx, dy + dh);
  cairo_close_path(cr);
  SetRgb(cr, kWhite);
  cairo_fill_preserve(cr);
  SetRgb(cr, b.lit ? kWarm : kAccent);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, dx + dw - f, dy);
  cairo_line_to(cr, dx + dw - f, dy + f);
  cairo_line_to(cr, dx + dw, dy + f);
  cairo_stroke(cr);
  SetRgb(cr, kAccentLight);
  cairo_set_line_width(cr, 1.5);
  for (int k = 0; k < 3; ++k) {
    double ly = dy + dh * (0.7 + k * 0.09);
    cairo_move_to(cr, dx + dw * 0.18, ly);
    cairo_line_to(cr, dx + dw * 0.82, ly);
    cairo_stroke(cr);
  }
}

// The small square plate of the window buttons, as a path with `colour` set.
void Plate(cairo_t* cr, const IconBox& b, Rgb colour) {
  RoundedRect(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, 4);
  SetRgb(cr, colour);
}

// The minimise and close buttons: a plate with a light rim, a white symbol.
void WindowButton(cairo_t* cr, const IconBox& b, Rgb colour) {
  Plate(cr, b, colour);
  cairo_fill_preserve(cr);
  SetRgb(cr, Mix(kWhite, kAccentLight, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SetRgb(cr, kWhite);
  cairo_set_line_width(cr, 2);
}

void Minimise(cairo_t* cr, const IconBox& b) {
  WindowButton(cr, b, Mix(kAccent, kInk, 0.2));
  cairo_move_to(cr, b.x + b.w * 0.28, b.y + b.h * 0.68);
  cairo_line_to(cr, b.x + b.w * 0.72, b.y + b.h * 0.68);
  cairo_stroke(cr);
}

void Close(cairo_t* cr, const IconBox& b) {
  WindowButton(cr, b, Rgb{200 / 255., 64 / 255., 56 / 255.});
  cairo_move_to(cr, b.x + b.w * 0.3, b.y + b.h * 0.3);
  cairo_line_to(cr, b.x + b.w * 0.7, b.y + b.h * 0.7);
  cairo_move_to(cr, b.x + b.w * 0.7, b.y + b.h * 0.3);
  cairo_line_to(cr, b.x + b.w * 0.3, b.y + b.h * 0.7);
  cairo_stroke(cr);
}

// The player's buttons: a symbol in white on a round face.
void Play(cairo_t* cr, const IconBox& b) {
  cairo_move_to(cr, b.cx - b.s * 0.14, b.cy - b.s * 0.22);
  cairo_line_to(cr, b.cx + b.s * 0.24, b.cy);
  cairo_line_to(cr, b.cx - b.s * 0.14, b.cy + b.s * 0.22);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Pause(cairo_t* cr, const IconBox& b) {
  cairo_rectangle(cr, b.cx - b.s * 0.17, b.cy - b.s * 0.2, b.s * 0.12, b.s * 0.4);
  cairo_rectangle(cr, b.cx + b.s * 0.05, b.cy - b.s * 0.2, b.s * 0.12, b.s * 0.4);
  cairo_fill(cr);
}

void Stop(cairo_t* cr, const IconBox& b) {
  RoundedRect(cr, b.cx - b.s * 0.18, b.cy - b.s * 0.18, b.s * 0.36, b.s * 0.36, b.s * 0.04);
  cairo_fill(cr);
}

void Tick(cairo_t* cr, const IconBox& b) {
  SetRgb(cr, Rgb{30 / 255., 150 / 255., 60 / 255.});
  cairo_set_line_width(cr, b.s * 0.16);
  cairo_move_to(cr, b.cx - b.s * 0.32, b.cy + b.s * 0.02);
  cairo_line_to(cr, b.cx - b.s * 0.08, b.cy + b.s * 0.28);
  cairo_line_to(cr, b.cx + b.s * 0.36, b.cy - b.s * 0.3);
  cairo_stroke(cr);
}

void Cross(cairo_t* cr, const IconBox& b) {
  SetRgb(cr, Rgb{210 / 255., 40 / 255., 40 / 255.});
  cairo_set_line_width(cr, b.s * 0.15);
  double d = b.s * 0.28;
  cairo_move_to(cr, b.cx - d, b.cy - d);
  cairo_line_to(cr, b.cx + d, b.cy + d);
  cairo_move_to(cr, b.cx + d, b.cy - d);
  cairo_line_to(cr, b.cx - d, b.cy + d);
  cairo_stroke(cr);
}

// Speed steps: one sign for the small step, two for the large one; a plus
// sign up, a minus sign down.
void SpeedStep(cairo_t* cr, const IconBox& b, bool two, bool up) {
  cairo_set_line_width(cr, std::max(2.0, b.s * 0.12));
  const double arm = two ? b.s * 0.11 : b.s * 0.22;
  for (int k = 0; k < (two ? 2 : 1); ++k) {
    const double ox = two ? b.cx + (k == 0 ? -1 : 1) * b.s * 0.19 : b.cx;
    cairo_move_to(cr, ox - arm, b.cy);
    cairo_line_to(cr, ox + arm, b.cy);
    if (up) {
      cairo_move_to(cr, ox, b.cy - arm);
      cairo_line_to(cr, ox, b.cy + arm);
    }
    cairo_stroke(cr);
  }
}

// A folder on a small plate, as the minimise and close buttons have.
void Open(cairo_t* cr, const IconBox& b) {
  Plate(cr, b, b.lit ? kWarm : Mix(kAccent, kInk, 0.2));
  cairo_fill(cr);
  SetRgb(cr, Rgb{250 / 255., 206 / 255., 90 / 255.});
  cairo_move_to(cr, b.x + b.w * 0.18, b.y + b.h * 0.3);
  cairo_line_to(cr, b.x + b.w * 0.42, b.y + b.h * 0.3);
  cairo_line_to(cr, b.x + b.w * 0.5, b.y + b.h * 0.38);
  cairo_line_to(cr, b.x + b.w * 0.82, b.y + b.h * 0.38);
  cairo_line_to(cr, b.x + b.w * 0.82, b.y + b.h * 0.75);
  cairo_line_to(cr, b.x + b.w * 0.18, b.y + b.h * 0.75);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Help(cairo_t* cr, const IconBox& b) {
  Plate(cr, b, b.lit ? kWarm : Mix(kAccent, kInk, 0.2));
  cairo_fill(cr);
  SelectFont(cr, true, b.h * 0.75);
  SetRgb(cr, kWhite);
  DrawText(cr, "?", b.x, b.y, b.w, b.h, Align::kCenter);
}

// A tab pointing right, the way a closed panel opens.
void Arrow(cairo_t* cr, const IconBox& b) {
  RoundedRect(cr, b.x - 4, b.y, b.w + 4, b.h, 4);
  SetRgb(cr, Mix(kAccent, kInk, 0.2));
  cairo_fill(cr);
  SetRgb(cr, kWhite);
  cairo_move_to(cr, b.x + b.w * 0.2, b.cy - b.s * 0.35);
  cairo_line_to(cr, b.x + b.w * 0.8, b.cy);
  cairo_line_to(cr, b.x + b.w * 0.2, b.cy + b.s * 0.35);
  cairo_close_path(cr);
  cairo_fill(cr);
}

struct IconPainter {
  const char* kind;
  Face face;
  void (*paint)(cairo_t*, const IconBox&);
};

// Every icon that a picture source can name. "disc" is the plain round
// face, for a number or word drawn over it.
const IconPainter kIcons[] = {
    {"disc", Face::kDisc, [](cairo_t*, const IconBox&) {}},
    {"book", Face::kDisc, Book},
    {"eye", Face::kDisc, Eye},
    {"stopwatch", Face::kDisc, Stopwatch},
    {"info", Face::kDisc, Info},
    {"question", Face::kDisc, Question},
    {"back", Face::kDisc, Back},
    {"doc", Face::kNone, Doc},
    {"minimise", Face::kNone, Minimise},
    {"close", Face::kNone, Close},
    {"play", Face::kDisc, Play},
    {"pause", Face::kDisc, Pause},
    {"stop", Face::kDisc, Stop},
    {"tick", Face::kNone, Tick},
    {"cross", Face::kNone, Cross},
    {"plus", Face::kDisc, [](cairo_t* cr, const IconBox& b) { SpeedStep(cr, b, false, true); }},
    {"minus", Face::kDisc, [](cairo_t* cr, const IconBox& b) { SpeedStep(cr, b, false, false); }},
    {"faster", Face::kDisc, [](cairo_t* cr, const IconBox& b) { SpeedStep(cr, b, true, true); }},
    {"slower", Face::kDisc, [](cairo_t* cr, const IconBox& b) { SpeedStep(cr, b, true, false); }},
    {"open", Face::kNone, Open},
    {"help", Face::kNone, Help},
    {"arrow", Face::kNone, Arrow},
};

void Icon(cairo_t* cr, const std::string& kind, double x, double y, double w, double h, bool lit,
          const std::string& file, int line) {
  const auto* icon = std::find_if(std::begin(kIcons), std::end(kIcons),
                                  [&](const IconPainter& p) { return kind == p.kind; });
  if (icon == std::end(kIcons)) Fail(file, line, "unknown icon \"" + kind + "\"");
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const IconBox box{x, y, w, h, x + w / 2, y + h / 2, std::min(w, h), lit};
  if (icon->face == Face::kDisc) {
    Disc(cr, x, y, w, h, lit);
    SetRgb(cr, kWhite);
  }
  icon->paint(cr, box);
  cairo_restore(cr);
}

// A label plate: white with a blue rim and dark text; lit it turns into a
// blue plate with a warm rim and larger white bold text.
void Tile(cairo_t* cr, double x, double y, double w, double h, const std::string& t, double size, bool lit) {
  cairo_save(cr);
  RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 9);
  if (lit) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    Rgb top = Mix(kAccent, kWhite, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kAccent.r * 0.8, kAccent.g * 0.8, kAccent.b * 0.8);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetRgb(cr, kWarm);
    cairo_set_line_width(cr, 3);
  } else {
    SetRgb(cr, kWhite);
    cairo_fill_preserve(cr);
    SetRgb(cr, kAccentLight);
    cairo_set_line_width(cr, 1.5);
  }
  cairo_stroke(cr);
  FitSize(cr, t, lit, lit ? size + 2 : size, w - 10);
  SetRgb(cr, lit ? kWhite : kInk);
  DrawText(cr, t, x, y, w, h, Align::kCenter);
  cairo_restore(cr);
}

// A label plate with a small line over its text ("ROZDZIAŁY" over "1–6"):
// the plate of Tile, the two lines centred together; lit as Tile is.
void TwoLineTile(cairo_t* cr, double x, double y, double w, double h, const std::string& over,
                 const std::string& t, double size, bool lit) {
  Tile(cr, x, y, w, h, "", size, lit);
  cairo_save(cr);
  const double small = std::max(7.0, std::round(size * 0.62));
  const double gap = std::max(2.0, std::round(size * 0.18));
  FitSize(cr, over, true, small, w - 10);
  cairo_text_extents_t cap_small;
  cairo_text_extents(cr, "H", &cap_small);
  const double main_size = FitSize(cr, t, lit, lit ? size + 1 : size, w - 10);
  cairo_text_extents_t cap_main;
  cairo_text_extents(cr, "H", &cap_main);
  const double total = cap_small.height + gap + cap_main.height;
  const double top = y + (h - total) / 2;
  FitSize(cr, over, true, small, w - 10);
  SetRgb(cr, lit ? Mix(kWhite, kWarm, 0.45) : kAccent);
  DrawText(cr, over, x, top, w, cap_small.height, Align::kCenter);
  FitSize(cr, t, lit, main_size, w - 10);
  SetRgb(cr, lit ? kWhite : kInk);
  DrawText(cr, t, x, top + cap_small.height + gap, w, cap_main.height, Align::kCenter);
  cairo_restore(cr);
}

// A caption: the word in blue capitals on white; lit larger and bolder.
void Caption(cairo_t* cr, double x, double y, double w, double h, const std::string& t, double size,
             bool lit) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetRgb(cr, kWhite);
  cairo_fill(cr);
  double plain = FitSize(cr, t, false, size, w - 4);
  FitSize(cr, t, lit, lit ? plain + 3 : plain, w - 4);
  SetRgb(cr, lit ? Mix(kCaptionBlue, kInk, 0.3) : kCaptionBlue);
  DrawText(cr, t, x, y, w, h, Align::kCenter);
  if (lit) {
    // A hair of extra weight: the same word drawn again half a pixel over.
    cairo_translate(cr, 0.5, 0);
    DrawText(cr, t, x, y, w, h, Align::kCenter);
  }
  cairo_restore(cr);
}

// The frame shared by every screen: a dark title band with the minimise and
// close buttons, a light page, and the bottom bar with the grey clock band.
void Frame(cairo_t* cr, int width, int height, const std::string& title) {
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(p, 0, 240 / 255., 244 / 255., 249 / 255.);
  cairo_pattern_add_color_stop_rgb(p, 1, 216 / 255., 226 / 255., 237 / 255.);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  cairo_rectangle(cr, 0, 0, width, 34);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 34, width, 2);
  SetRgb(cr, kWarm);
  cairo_fill(cr);
  SelectFont(cr, true, 15);
  SetRgb(cr, kWhite);
  DrawText(cr, "Lumetra PL", 14, 0, 200, 34, Align::kLeft);
  if (!title.empty()) {
    double w = TextWidth(cr, "Lumetra PL");
    SelectFont(cr, false, 15);
    SetRgb(cr, kAccentLight);
    DrawText(cr, "·  " + title, 14 + w + 10, 0, 600, 34, Align::kLeft);
  }
  Icon(cr, "minimise", 745, 8, 21, 21, false, "", 0);
  Icon(cr, "close", 771, 8, 21, 21, false, "", 0);

  cairo_rectangle(cr, 0, height - 20, width, 20);
  SetRgb(cr, kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, height - 21, width, 1);
  SetRgb(cr, kWarm);
  cairo_fill(cr);
  // The clock is drawn by the program on RGB(207,207,207) in (704,583)-(799,599).
  cairo_rectangle(cr, 704, 583, 95, 16);
  cairo_set_source_rgb(cr, 207 / 255., 207 / 255., 207 / 255.);
  cairo_fill(cr);
  cairo_restore(cr);
}

void LetterBox(cairo_t* cr, double x, double y, double w, double h, const std::string& t) {
  cairo_save(cr);
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
  SetRgb(cr, Mix(kAccentLight, kWhite, 0.75));
  cairo_fill_preserve(cr);
  SetRgb(cr, kAccent);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SelectFont(cr, true, h * 0.55);
  SetRgb(cr, kInk);
  DrawText(cr, t, x, y, w, h, Align::kCenter);
  cairo_restore(cr);
}

// Reads the words of one command: positional values first, then options.
class Args {
 public:
  Args(const Command& c, const std::string& file) : c_(c), file_(file) {}
  int Int() { return ToInt(Next(), file_, c_.line); }
  std::string Str() { return Next(); }
  Rgb Color() {
    int r = Int(), g = Int(), b = Int();
    for (int v : {r, g, b})
      if (v < 0 || v > 255) Fail(file_, c_.line, "a colour part lies outside 0..255");
    return {r / 255., g / 255., b / 255.};
  }
  bool More() const { return i_ < c_.words.size(); }
  // Options: key followed by its values; the callback reads them.
  template <typename F>
  void Options(F&& on_option) {
    while (More()) {
      std::string key = Next();
      if (!on_option(key)) Fail(file_, c_.line, "unknown option \"" + key + "\" of " + c_.words[0]);
    }
  }

 private:
  const std::string& Next() {
    if (i_ >= c_.words.size()) Fail(file_, c_.line, c_.words[0] + ": too few arguments");
    return c_.words[i_++];
  }
  const Command& c_;
  const std::string& file_;
  size_t i_ = 1;
};

}  // namespace

// ---- sources --------------------------------------------------------------

Source ParseSource(const std::string& text, const std::string& file,
                   const std::map<std::string, layout::Node>& layouts) {
  Source src;
  src.file = file;
  std::map<std::string, std::vector<std::string>> vars;
  const layout::Node* form = nullptr;
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    auto words = SplitWords(raw, file, line_no);
    if (words.empty() || words[0].text[0] == '#') continue;
    Command cmd;
    cmd.line = line_no;
    for (const auto& w : words) {
      if (!w.quoted && w.text.size() > 1 && w.text[0] == '$') {
        auto v = vars.find(w.text.substr(1));
        if (v == vars.end()) Fail(file, line_no, "unknown name " + w.text);
        cmd.words.insert(cmd.words.end(), v->second.begin(), v->second.end());
      } else if (!w.quoted && w.text.size() > 1 && w.text[0] == '@') {
        if (!form) Fail(file, line_no, w.text + " needs a layout first");
        const std::string control = w.text.substr(1);
        const layout::Node* n = form->Find(control);
        if (!n) Fail(file, line_no, "layout " + form->name + " has no control " + control);
        auto b = n->GetBounds();
        if (!b) Fail(file, line_no, "control " + control + " has no Bounds");
        src.controls.push_back(control);
        for (int v : {b->left, b->top, b->width, b->height}) cmd.words.push_back(std::to_string(v));
      } else {
        cmd.words.push_back(w.text);
      }
    }
    const std::string& op = cmd.words[0];
    if (src.name.empty() && op != "picture")
      Fail(file, line_no, "a source begins with \"picture NAME FORMAT W H\"");
    if (op == "picture") {
      if (!src.name.empty()) Fail(file, line_no, "one picture per source");
      if (cmd.words.size() != 5) Fail(file, line_no, "picture NAME bmp|jpeg WIDTH HEIGHT");
      src.name = cmd.words[1];
      src.format = cmd.words[2];
      if (src.format != "bmp" && src.format != "jpeg" && src.format != "part")
        Fail(file, line_no, "format is bmp or jpeg (or part: a piece that other pictures crop)");
      src.width = ToInt(cmd.words[3], file, line_no);
      src.height = ToInt(cmd.words[4], file, line_no);
      if (src.width <= 0 || src.height <= 0) Fail(file, line_no, "a picture needs a size");
    } else if (op == "layout") {
      if (cmd.words.size() != 2) Fail(file, line_no, "layout TClassName");
      auto l = layouts.find(cmd.words[1]);
      if (l == layouts.end()) Fail(file, line_no, "no layout " + cmd.words[1]);
      form = &l->second;
      src.layout = cmd.words[1];
    } else if (op == "let") {
      if (cmd.words.size() < 3) Fail(file, line_no, "let NAME WORDS...");
      vars[cmd.words[1]] = std::vector<std::string>(cmd.words.begin() + 2, cmd.words.end());
    } else {
      src.commands.push_back(std::move(cmd));
    }
  }
  if (src.name.empty()) Fail(file, line_no, "empty source");
  return src;
}

// ---- drawing --------------------------------------------------------------

namespace {

// A JPEG picture as the programs show it: encoded as the build stores it and
// decoded again, pixel for pixel what the program's decoder gives. A
// bitmap copied over such a picture then matches it exactly where it
// repeats it.
Surface AsShown(cairo_surface_t* drawn, const std::map<std::string, Source>& sources, const std::string& name,
                const std::string& file, int line) {
  if (sources.at(name).format != "jpeg") Fail(file, line, "only a JPEG picture is cropped \"decoded\"");
  return DecodeJpeg(EncodeJpeg(drawn));
}

}  // namespace

Surface Painter::Draw(const std::string& name, const std::set<std::string>& lit) const {
  return DrawNested(name, lit, 0);
}

Surface Painter::DrawNested(const std::string& name, const std::set<std::string>& lit, int depth) const {
  auto it = sources_.find(name);
  if (it == sources_.end()) throw ArtError("no picture " + name);
  const Source& src = it->second;
  if (depth > 8) throw ArtError(src.file + ": pictures crop each other in a circle");
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, src.width, src.height));
  cairo_t* cr = cairo_create(surface.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const std::string& file = src.file;
  try {
    for (const Command& c : src.commands) {
      Args a(c, file);
      const std::string& op = c.words[0];
      if (op == "fill") {
        SetRgb(cr, a.Color());
        cairo_paint(cr);
      } else if (op == "gradient") {
        int x = a.Int(), y = a.Int(), w = a.Int(), h = a.Int();
        Rgb c1 = a.Color(), c2 = a.Color();
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgb(p, 0, c1.r, c1.g, c1.b);
        cairo_pattern_add_color_stop_rgb(p, 1, c2.r, c2.g, c2.b);
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
      } else if (op == "rect" || op == "outline") {
        int x = a.Int(), y = a.Int(), w = a.Int(), h = a.Int();
        Rgb col = a.Color();
        double radius = 0, width = 1;
        a.Options([&](const std::string& k) {
          if (k == "radius") return radius = a.Int(), true;
          if (k == "width" && op == "outline") return width = a.Int(), true;
          return false;
        });
        SetRgb(cr, col);
        if (op == "rect") {
          RoundedRect(cr, x, y, w, h, radius);
          cairo_fill(cr);
        } else {
          RoundedRect(cr, x + width / 2, y + width / 2, w - width, h - width, radius);
          cairo_set_line_width(cr, width);
          cairo_stroke(cr);
        }
      } else if (op == "line") {
        int x1 = a.Int(), y1 = a.Int(), x2 = a.Int(), y2 = a.Int();
        Rgb col = a.Color();
        double width = 1, dash = 0;
        a.Options([&](const std::string& k) {
          if (k == "width") return width = a.Int(), true;
          if (k == "dash") return dash = a.Int(), true;
          return false;
        });
        SetRgb(cr, col);
        cairo_set_line_width(cr, width);
        if (dash > 0) {
          // Round dots `dash` apart.
          const double pattern[] = {0, dash};
          cairo_set_dash(cr, pattern, 2, 0);
          cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        }
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      } else if (op == "text") {
        int x = a.Int(), y = a.Int(), w = a.Int(), h = a.Int();
        std::string t = a.Str();
        double size = 14;
        bool bold = false, top = false;
        Rgb col = kInk;
        Align align = Align::kLeft;
        a.Options([&](const std::string& k) {
          if (k == "size") return size = a.Int(), true;
          if (k == "bold") return bold = true, true;
          if (k == "top") return top = true, true;
          if (k == "color") return col = a.Color(), true;
          if (k == "align") {
            std::string v = a.Str();
            if (v == "left")
              align = Align::kLeft;
            else if (v == "center")
              align = Align::kCenter;
            else if (v == "right")
              align = Align::kRight;
            else
              return false;
            return true;
          }
          return false;
        });
        SelectFont(cr, bold, size);
        SetRgb(cr, col);
        DrawText(cr, t, x, y, w, h, align, top);
      } else if (op == "icon") {
        std::string kind = a.Str();
        int x = a.Int(), y = a.Int(), w = a.Int(), h = a.Int();
        std::string group;
        a.Options([&](const std::string& k) { return k == "group" ? (group = a.Str(), true) : false; });
        Icon(cr, kind, x, y, w, h, lit.count(group) > 0, file, c.line);
      } else if (op == "tile" || op == "caption") {
        int x = a.Int(), y = a.Int(), w = a.Int(), h = a.Int();
        std::string t = a.Str();
        std::string group, over;
        bool always_lit = false;
        double size = op == "tile" ? 17 : 13;
        a.Options([&](const std::string& k) {
          if (k == "group") return group = a.Str(), true;
          if (k == "size") return size = a.Int(), true;
          if (k == "lit") return always_lit = true, true;
          if (k == "over" && op == "tile") return over = a.Str(), true;
          return false;
        });
        bool on = always_lit || lit.count(group) > 0;
        if (op == "tile" && !over.empty())
          TwoLineTile(cr, x, y, w, h, over, t, size, on);
        else if (op == "tile")
          Tile(cr, x, y, w, h, t, size, on);
        else
          Caption(cr, x, y, w, h, t, size, on);
      } else if (op == "letterbox") {
        int x = a.Int(), y = a.Int(), w = a.Int(), h = a.Int();
        LetterBox(cr, x, y, w, h, a.Str());
      } else if (op == "frame") {
        std::string title = a.More() ? a.Str() : "";
        Frame(cr, src.width, src.height, title);
      } else if (op == "crop") {
        std::string other = a.Str();
        int x = a.Int(), y = a.Int();
        std::set<std::string> groups;
        bool decoded = false;
        a.Options([&](const std::string& k) {
          if (k == "decoded") return decoded = true, true;
          return k == "lit" ? (groups.insert(a.Str()), true) : false;
        });
        Surface part = DrawNested(other, groups, depth + 1);
        if (decoded) part = AsShown(part.get(), sources_, other, file, c.line);
        int pw = cairo_image_surface_get_width(part.get()), ph = cairo_image_surface_get_height(part.get());
        if (x < 0 || y < 0 || x + src.width > pw || y + src.height > ph)
          Fail(file, c.line, "the crop lies outside " + other);
        cairo_set_source_surface(cr, part.get(), -x, -y);
        cairo_paint(cr);
      } else if (op == "polygon") {
        std::vector<int> v;
        while (a.More()) v.push_back(a.Int());
        if (v.size() < 9 || (v.size() - 3) % 2 != 0)
          Fail(file, c.line, "polygon X1 Y1 X2 Y2 X3 Y3 ... R G B");
        for (size_t i = 0; i + 3 < v.size(); i += 2)
          i == 0 ? cairo_move_to(cr, v[i], v[i + 1]) : cairo_line_to(cr, v[i], v[i + 1]);
        cairo_close_path(cr);
        const size_t n = v.size();
        for (size_t i = n - 3; i < n; ++i)
          if (v[i] < 0 || v[i] > 255) Fail(file, c.line, "a colour part lies outside 0..255");
        cairo_set_source_rgb(cr, v[n - 3] / 255., v[n - 2] / 255., v[n - 1] / 255.);
        cairo_fill(cr);
      } else {
        Fail(file, c.line, "unknown command \"" + op + "\"");
      }
      if (a.More()) Fail(file, c.line, op + ": too many arguments");
    }
  } catch (...) {
    cairo_destroy(cr);
    throw;
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

// ---- code page 1250 -------------------------------------------------------

std::string Utf8ToCp1250(const std::string& text, const std::string& file) {
  std::string out;
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const int length = texts::DecodeUtf8(text, i, cp);
    if (length == 0) Fail(file, line, "not UTF-8 text");
    i += length;
    if (cp == '\n') ++line;
    const auto byte = texts::ToCp1250(cp);
    if (!byte) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
      Fail(file, line, std::string("character ") + hex + " has no place in code page 1250");
    }
    out += static_cast<char>(*byte);
  }
  return out;
}

// ---- files ----------------------------------------------------------------

void WriteBmp(cairo_surface_t* s, const std::string& path) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* px = cairo_image_surface_get_data(s);
  const int row = (w * 3 + 3) & ~3;
  const unsigned size = 54 + row * h;
  std::string f(size, '\0');
  auto put16 = [&](int at, unsigned v) { f[at] = v & 0xFF, f[at + 1] = (v >> 8) & 0xFF; };
  auto put32 = [&](int at, unsigned v) { put16(at, v & 0xFFFF), put16(at + 2, v >> 16); };
  f[0] = 'B', f[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);  // positive: rows from the bottom up
  put16(26, 1);
  put16(28, 24);
  put32(34, row * h);
  put32(38, 2835), put32(42, 2835);
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = px + (h - 1 - y) * stride;
    char* dst = &f[54 + y * row];
    for (int x = 0; x < w; ++x) {
      uint32_t p;
      std::memcpy(&p, src + 4 * x, 4);
      dst[3 * x] = p & 0xFF;
      dst[3 * x + 1] = (p >> 8) & 0xFF;
      dst[3 * x + 2] = (p >> 16) & 0xFF;
    }
  }
  WriteFile<ArtError>(path, f);
}

std::vector<unsigned char> EncodeJpeg(cairo_surface_t* s, int quality) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* px = cairo_image_surface_get_data(s);
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long mem_size = 0;
  jpeg_mem_dest(&c, &mem, &mem_size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> line(w * 3);
  while (c.next_scanline < c.image_height) {
    const unsigned char* src = px + c.next_scanline * stride;
    for (int x = 0; x < w; ++x) {
      uint32_t p;
      std::memcpy(&p, src + 4 * x, 4);
      line[3 * x] = (p >> 16) & 0xFF;
      line[3 * x + 1] = (p >> 8) & 0xFF;
      line[3 * x + 2] = p & 0xFF;
    }
    JSAMPROW row = line.data();
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::vector<unsigned char> out(mem, mem + mem_size);
  std::free(mem);
  return out;
}

Surface DecodeJpeg(const std::vector<unsigned char>& bytes) {
  // The programs' decoder is built without SIMD: the same arithmetic here.
  setenv("JSIMD_FORCENONE", "1", 1);
  jpeg_decompress_struct d{};
  jpeg_error_mgr err{};
  d.err = jpeg_std_error(&err);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, bytes.data(), bytes.size());
  jpeg_read_header(&d, TRUE);
  d.out_color_space = JCS_RGB;  // as the class library's TJPEGImage decodes
  jpeg_start_decompress(&d);
  const int w = d.output_width, h = d.output_height;
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  const int stride = cairo_image_surface_get_stride(s.get());
  unsigned char* px = cairo_image_surface_get_data(s.get());
  std::vector<unsigned char> line(w * 3);
  while (d.output_scanline < d.output_height) {
    unsigned char* dst = px + d.output_scanline * stride;
    JSAMPROW row = line.data();
    jpeg_read_scanlines(&d, &row, 1);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = 0xFF000000u | line[3 * x] << 16 | line[3 * x + 1] << 8 | line[3 * x + 2];
      std::memcpy(dst + 4 * x, &p, 4);
    }
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  cairo_surface_mark_dirty(s.get());
  return s;
}

void WriteJpeg(cairo_surface_t* s, const std::string& path, int quality) {
  WriteFile<ArtError>(path, [&] {
    const auto bytes = EncodeJpeg(s, quality);
    return std::string(bytes.begin(), bytes.end());
  }());
}

std::pair<int, int> ImageFileSize(const std::string& path) {
  const std::string f = ReadFile<ArtError>(path);
  auto u16 = [&](size_t at, bool big) {
    unsigned a = static_cast<unsigned char>(f[at]), b = static_cast<unsigned char>(f[at + 1]);
    return big ? (a << 8 | b) : (b << 8 | a);
  };
  if (f.size() > 26 && f[0] == 'B' && f[1] == 'M')
    return {static_cast<int>(u16(18, false) | u16(20, false) << 16),
            static_cast<int>(u16(22, false) | u16(24, false) << 16)};
  if (f.size() > 4 && static_cast<unsigned char>(f[0]) == 0xFF && static_cast<unsigned char>(f[1]) == 0xD8) {
    size_t at = 2;
    while (at + 9 < f.size()) {
      unsigned marker = static_cast<unsigned char>(f[at + 1]);
      unsigned len = u16(at + 2, true);
      if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)
        return {static_cast<int>(u16(at + 7, true)), static_cast<int>(u16(at + 5, true))};
      at += 2 + len;
    }
  }
  throw ArtError(path + ": neither a BMP nor a JPEG file");
}

std::map<std::string, layout::Node> LoadLayouts(const std::string& dir,
                                                std::map<std::string, std::string>* texts) {
  std::map<std::string, layout::Node> layouts;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".layout") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& p : files) {
    std::string text = ReadFile<ArtError>(p.string());
    layout::Node n = layout::Parse(text, p.string());
    if (n.name != p.stem().string()) throw ArtError(p.string() + ": the file holds form " + n.name);
    if (texts) (*texts)[n.name] = text;
    layouts.emplace(n.name, std::move(n));
  }
  return layouts;
}

std::map<std::string, Source> LoadSources(const std::string& dir,
                                          const std::map<std::string, layout::Node>& layouts) {
  std::map<std::string, Source> sources;
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return sources;  // a program with layouts and no pictures
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".art") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& p : files) {
    Source s = ParseSource(ReadFile<ArtError>(p.string()), p.string(), layouts);
    if (s.name != p.stem().string()) throw ArtError(p.string() + ": the file draws picture " + s.name);
    sources.emplace(s.name, std::move(s));
  }
  return sources;
}

namespace {

// All pictures on one sheet, big ones halved, small ones enlarged, each with
// its name and size underneath.
void WriteContactSheet(const Painter& painter, const std::string& path) {
  const int cell_w = 420, cell_h = 330, cols = 4;
  const int n = static_cast<int>(painter.sources().size());
  const int rows = (n + cols - 1) / cols;
  Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cell_w * cols, cell_h * rows));
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  cairo_paint(cr);
  int i = 0;
  for (const auto& [name, src] : painter.sources()) {
    Surface pic = painter.Draw(name);
    double scale = std::min({400.0 / src.width, 290.0 / src.height, 3.0});
    if (scale > 1) scale = std::floor(scale);
    const double x = (i % cols) * cell_w + 10, y = (i / cols) * cell_h + 10;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    SelectFont(cr, true, 13);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y + src.height * scale + 16);
    const std::string label =
        name + "  " + std::to_string(src.width) + "x" + std::to_string(src.height) + " " + src.format;
    cairo_show_text(cr, label.c_str());
    ++i;
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw ArtError(path + ": cannot be written");
}

// One line of the resource script. A name that begins with a digit ("1_big")
// is quoted, or the compiler would read a number; and since the compiler
// joins a quoted name to the quoted path on the line before, a LANGUAGE
// statement of the compiler's own default language stands between them.
std::string RcEntry(const std::string& name, const char* type, const std::string& path) {
  const bool quoted = !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]));
  return (quoted ? "LANGUAGE 9, 1\n\"" + name + "\"" : name) + " " + type + " \"" + path + "\"\n";
}

}  // namespace

void Build(const std::string& art_dir, const std::string& layout_dir, const std::string& out_dir,
           const std::string& rc_name) {
  std::map<std::string, std::string> texts;
  auto layouts = LoadLayouts(layout_dir, &texts);
  Painter painter(LoadSources(art_dir, layouts));
  fs::create_directories(fs::path(out_dir) / "layouts");
  const std::string abs_out = fs::absolute(out_dir).string();
  std::ostringstream rc;
  rc << "// Drawn by the artwork tool from " << art_dir << "; do not edit.\n";
  for (const auto& [name, src] : painter.sources()) {
    if (src.format == "part") continue;  // drawn only inside the pictures that crop it
    Surface s = painter.Draw(name);
    if (src.format == "bmp") {
      const std::string path = abs_out + "/" + name + ".bmp";
      WriteBmp(s.get(), path);
      rc << RcEntry(name, "BITMAP", path);
    } else {
      const std::string path = abs_out + "/" + name + ".jpg";
      WriteJpeg(s.get(), path);
      rc << RcEntry(name, "RCDATA", path);
    }
  }
  for (const auto& [name, text] : texts) {
    const std::string path = abs_out + "/layouts/" + name + ".layout";
    WriteFile<ArtError>(path, Utf8ToCp1250(text, (fs::path(layout_dir) / (name + ".layout")).string()));
    rc << name << " LAYOUT \"" << path << "\"\n";
  }
  if (!painter.sources().empty()) WriteContactSheet(painter, abs_out + "/contact-sheet.png");
  WriteFile<ArtError>(abs_out + "/" + rc_name, rc.str());
}

}  // namespace art
