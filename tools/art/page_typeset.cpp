#include "tools/art/page_typeset.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace pages {

namespace {

using G = PageGeometry;

constexpr double kBodySize = 15.5;  // pixels to the em
constexpr double kTitleSize = 19;
constexpr double kLinePitch = 21;        // baseline to baseline, pixels
constexpr double kIndent = 20;           // first line of a paragraph
constexpr double kTitleGap = 12;         // from the title's rule to the body
constexpr double kThreeBlockPitch = 25;  // rows of three blocks, baseline to baseline
constexpr double kTwoBlockPitch = 23;    // rows of two blocks
constexpr double kGutter = 30;           // between the blocks of a rhythm line
constexpr double kParagraphGap = 0.45;   // extra space between paragraphs of blocks, in lines
constexpr double kLeastFill = 0.8;       // of the printed area's height
constexpr double kEdge = 10;             // white edge round the paper

struct Rgb {
  double r, g, b;
};
constexpr Rgb kPaper{252 / 255., 249 / 255., 240 / 255.};
constexpr Rgb kPaperEdge{246 / 255., 240 / 255., 224 / 255.};
constexpr Rgb kDrawing{236 / 255., 228 / 255., 208 / 255.};
constexpr Rgb kInk{34 / 255., 30 / 255., 28 / 255.};
constexpr Rgb kTitleInk{92 / 255., 44 / 255., 30 / 255.};
constexpr Rgb kGapMark{150 / 255., 138 / 255., 118 / 255.};
constexpr Rgb kIntruderInk{200 / 255., 24 / 255., 24 / 255.};

void SetRgb(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

struct FontDeleter {
  void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};
using Font = std::unique_ptr<PangoFontDescription, FontDeleter>;

Font MakeFont(double size, bool bold) {
  Font f(pango_font_description_new());
  pango_font_description_set_family(f.get(), kPageFace);
  pango_font_description_set_weight(f.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(f.get(), size * PANGO_SCALE);
  return f;
}

// A layout on `cr` whose metrics do not depend on hinting, so that the page
// and its solution (and every build) break their lines alike.
Layout MakeLayout(cairo_t* cr, const PangoFontDescription* font) {
  Layout l(pango_cairo_create_layout(cr));
  PangoContext* ctx = pango_layout_get_context(l.get());
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(ctx, o);
  cairo_font_options_destroy(o);
  PangoLanguage* pl = pango_language_from_string("pl");
  pango_context_set_language(ctx, pl);
  pango_layout_context_changed(l.get());
  pango_layout_set_font_description(l.get(), font);
  return l;
}

// Sets the layout's distance from baseline to baseline to kLinePitch.
void SetPitch(PangoLayout* l) {
  PangoLayout* probe = pango_layout_copy(l);
  pango_layout_set_text(probe, "A", -1);
  PangoRectangle logical;
  pango_layout_get_extents(probe, nullptr, &logical);
  g_object_unref(probe);
  pango_layout_set_line_spacing(l, static_cast<float>(kLinePitch * PANGO_SCALE / logical.height));
}

double PixelWidth(PangoLayout* l) {
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  return logical.width / double(PANGO_SCALE);
}

// ---- the pale drawing -------------------------------------------------------

// A leaf on a stem: a pointed oval along the direction `angle`.
void Leaf(cairo_t* cr, double x, double y, double length, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double w = length * 0.32;
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -w, length * 0.75, -w * 0.8, length, 0);
  cairo_curve_to(cr, length * 0.75, w * 0.8, length * 0.3, w, 0, 0);
  cairo_close_path(cr);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void DrawPaper(cairo_t* cr) {
  // A white edge round the sheet: where the screen whitens a corner of the
  // page for its caption, nothing shows.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_save(cr);
  cairo_rectangle(cr, kEdge, kEdge, G::kWidth - 2 * kEdge, G::kHeight - 2 * kEdge);
  cairo_clip(cr);
  // Paper a little warmer towards its edges.
  cairo_pattern_t* p = cairo_pattern_create_radial(G::kWidth * 0.45, G::kHeight * 0.4, 40, G::kWidth * 0.5,
                                                   G::kHeight * 0.5, G::kWidth * 0.75);
  cairo_pattern_add_color_stop_rgb(p, 0, kPaper.r, kPaper.g, kPaper.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kPaperEdge.r, kPaperEdge.g, kPaperEdge.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);

  // A branch with leaves rising from the bottom right corner, drawn so pale
  // that the print reads over it.
  SetRgb(cr, kDrawing);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.2);
  const double x0 = G::kWidth + 10, y0 = G::kHeight + 6;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 - 90, y0 - 40, x0 - 150, y0 - 140, x0 - 250, y0 - 200);
  cairo_stroke(cr);
  struct {
    double t, length, side;
  } leaves[] = {{0.12, 46, 1}, {0.22, 52, -1}, {0.34, 50, 1}, {0.46, 48, -1},
                {0.58, 44, 1}, {0.70, 40, -1}, {0.82, 34, 1}, {0.94, 28, -1}};
  auto bez = [&](double t, double a, double b, double c, double d) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
  };
  for (const auto& l : leaves) {
    const double x = bez(l.t, x0, x0 - 90, x0 - 150, x0 - 250);
    const double y = bez(l.t, y0, y0 - 40, y0 - 140, y0 - 200);
    const double dx = bez(l.t + 0.01, x0, x0 - 90, x0 - 150, x0 - 250) - x;
    const double dy = bez(l.t + 0.01, y0, y0 - 40, y0 - 140, y0 - 200) - y;
    const double along = std::atan2(dy, dx);
    Leaf(cr, x, y, l.length, along + l.side * 0.75);
  }
  // A thin double rule round the printed area, as on a book page.
  SetRgb(cr, kDrawing);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 14.5, 12.5, G::kWidth - 29, G::kHeight - 25);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.6);
  cairo_rectangle(cr, 18.5, 16.5, G::kWidth - 37, G::kHeight - 33);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// ---- the text ---------------------------------------------------------------

// The body as one layout: the paragraphs joined by paragraph separators,
// soft hyphens where a word may break, and where each character went.
struct Body {
  std::string utf8;
  // [paragraph][character]: byte offset of the character in utf8.
  std::vector<std::vector<int>> offsets;
};

constexpr char32_t kSoftHyphen = 0xAD;
constexpr char32_t kNoBreakSpace = 0xA0;

Body BuildBody(const Text& text, Kind kind, const Hyphenator& hyphenator) {
  Body body;
  for (size_t p = 0; p < text.paragraphs.size(); ++p) {
    const std::u32string& para = text.paragraphs[p];
    const std::vector<bool> hidden = HiddenLetters(kind, para);
    const std::vector<bool> bound = BoundBlanks(para);
    if (p > 0) body.utf8 += '\n';
    std::vector<int> offsets(para.size());
    for (size_t i = 0; i < para.size();) {
      if (!IsLetter(para[i])) {
        offsets[i] = static_cast<int>(body.utf8.size());
        body.utf8 += ToUtf8(bound[i] ? kNoBreakSpace : para[i]);
        ++i;
        continue;
      }
      size_t end = i;
      while (end < para.size() && IsLetter(para[end])) ++end;
      const std::vector<bool> breaks = hyphenator.Breaks(para.substr(i, end - i));
      for (size_t k = i; k < end; ++k) {
        // Never break next to a hidden letter: the hyphen would tell it.
        if (breaks[k - i] && !hidden[k - 1] && !hidden[k]) body.utf8 += ToUtf8(kSoftHyphen);
        offsets[k] = static_cast<int>(body.utf8.size());
        body.utf8 += ToUtf8(para[k]);
      }
      i = end;
    }
    body.offsets.push_back(std::move(offsets));
  }
  return body;
}

void AddAttribute(PangoAttrList* list, PangoAttribute* a, int start, int end) {
  a->start_index = start;
  a->end_index = end;
  pango_attr_list_insert(list, a);
}

// The kinds whose pages leave letters out in their place.
bool HidesLetters(Kind kind) {
  return kind == Kind::kMissingLetters || kind == Kind::kHiddenBeginnings || kind == Kind::kHiddenBoth;
}

// The running text of a page and of its solution: one justified, hyphenated
// layout as wide as the printed area.
struct BodyLayout {
  Layout layout;
  Body body;
  std::vector<std::pair<int, int>> hidden_spans;  // byte ranges of the letters the page hides
};

BodyLayout LayBody(cairo_t* cr, const PangoFontDescription* font, const Text& text, Kind kind, bool solution,
                   const Hyphenator& hyphenator) {
  BodyLayout b{MakeLayout(cr, font), BuildBody(text, kind, hyphenator), {}};
  PangoLayout* l = b.layout.get();
  pango_layout_set_width(l, static_cast<int>((G::kWidth - G::kLeft - G::kRight) * PANGO_SCALE));
  pango_layout_set_wrap(l, PANGO_WRAP_WORD);
  pango_layout_set_justify(l, TRUE);
  pango_layout_set_indent(l, static_cast<int>(kIndent * PANGO_SCALE));
  SetPitch(l);
  pango_layout_set_text(l, b.body.utf8.c_str(), -1);

  PangoAttrList* attrs = pango_attr_list_new();
  // A hidden letter is drawn all but transparent in its place, and a glyph
  // that stands for two letters (the face's "fi", "fl", "ff") would take
  // that transparency for both: these pages, and their solutions so that
  // both break their lines alike, are set without ligatures.
  if (HidesLetters(kind))
    AddAttribute(attrs, pango_attr_font_features_new("liga=0, clig=0, dlig=0"), 0,
                 static_cast<int>(b.body.utf8.size()));
  for (size_t p = 0; p < text.paragraphs.size(); ++p) {
    const std::u32string& para = text.paragraphs[p];
    const std::vector<bool> hidden = HiddenLetters(kind, para);
    for (size_t i = 0; i < para.size(); ++i) {
      const int start = b.body.offsets[p][i], end = start + static_cast<int>(ToUtf8(para[i]).size());
      if (!solution && hidden[i]) {
        // Practically transparent (0 would mean "not set").
        AddAttribute(attrs, pango_attr_foreground_alpha_new(1), start, end);
        b.hidden_spans.emplace_back(start, end);
      }
      if (solution && kind == Kind::kIntruders && text.intruders[p][i]) {
        AddAttribute(attrs,
                     pango_attr_foreground_new(static_cast<guint16>(kIntruderInk.r * 65535),
                                               static_cast<guint16>(kIntruderInk.g * 65535),
                                               static_cast<guint16>(kIntruderInk.b * 65535)),
                     start, end);
        AddAttribute(attrs, pango_attr_strikethrough_new(TRUE), start, end);
      }
    }
  }
  pango_layout_set_attributes(l, attrs);
  pango_attr_list_unref(attrs);
  return b;
}

// The words in which one glyph cluster of the laid-out body holds both a
// letter that the page of `kind` hides and a character that it shows.
std::vector<std::string> SharedGlyphWords(const BodyLayout& b, const Text& text, Kind kind) {
  // Per byte of the body: the paragraph and character it belongs to, and
  // whether that character is drawn (a blank or soft hyphen is neither).
  enum : char { kNone, kShown, kHidden };
  std::vector<char> state(b.body.utf8.size(), kNone);
  std::vector<std::pair<int, int>> owner(b.body.utf8.size(), {-1, -1});
  for (size_t p = 0; p < text.paragraphs.size(); ++p) {
    const std::u32string& para = text.paragraphs[p];
    const std::vector<bool> hidden = HiddenLetters(kind, para);
    for (size_t i = 0; i < para.size(); ++i) {
      const int start = b.body.offsets[p][i], end = start + static_cast<int>(ToUtf8(para[i]).size());
      for (int at = start; at < end; ++at) {
        state[at] = para[i] == U' ' ? kNone : hidden[i] ? kHidden : kShown;
        owner[at] = {static_cast<int>(p), static_cast<int>(i)};
      }
    }
  }
  auto word_at = [&](std::pair<int, int> at) {
    const std::u32string& para = text.paragraphs[at.first];
    size_t from = at.second, to = at.second + 1;
    while (from > 0 && IsLetter(para[from - 1])) --from;
    while (to < para.size() && IsLetter(para[to])) ++to;
    return ToUtf8(para.substr(from, to - from));
  };
  std::vector<std::string> words;
  const char* utf8 = pango_layout_get_text(b.layout.get());
  PangoLayoutIter* it = pango_layout_get_iter(b.layout.get());
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    if (!run) continue;  // the end of a line
    PangoGlyphItemIter cluster;
    for (gboolean more = pango_glyph_item_iter_init_start(&cluster, run, utf8); more;
         more = pango_glyph_item_iter_next_cluster(&cluster)) {
      bool shown = false, hidden = false;
      std::pair<int, int> at{-1, -1};
      for (int i = cluster.start_index; i < cluster.end_index; ++i) {
        shown = shown || state[i] == kShown;
        hidden = hidden || state[i] == kHidden;
        if (at.first < 0) at = owner[i];
      }
      if (shown && hidden && (words.empty() || words.back() != word_at(at))) words.push_back(word_at(at));
    }
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  return words;
}

struct LineBox {
  double top, baseline, bottom;  // pixels, layout coordinates
};

std::vector<LineBox> Lines(PangoLayout* l) {
  std::vector<LineBox> lines;
  PangoLayoutIter* it = pango_layout_get_iter(l);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    lines.push_back({logical.y / double(PANGO_SCALE),
                     pango_layout_iter_get_baseline(it) / double(PANGO_SCALE),
                     (logical.y + logical.height) / double(PANGO_SCALE)});
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return lines;
}

// The height of the face's small letters, for the cut of the upper halves.
double XHeight(cairo_t* cr, const PangoFontDescription* font) {
  Layout l = MakeLayout(cr, font);
  pango_layout_set_text(l.get(), "x", -1);
  PangoRectangle ink;
  pango_layout_get_extents(l.get(), &ink, nullptr);
  return ink.height / double(PANGO_SCALE);
}

// The title, centred, with a short rule under it; returns the body's top.
double DrawTitle(cairo_t* cr, const Text& text) {
  Font font = MakeFont(kTitleSize, true);
  Layout l = MakeLayout(cr, font.get());
  const double width = G::kWidth - G::kLeft - G::kRight;
  pango_layout_set_width(l.get(), static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_alignment(l.get(), PANGO_ALIGN_CENTER);
  const std::string t = ToUtf8(text.title);
  pango_layout_set_text(l.get(), t.c_str(), -1);
  PangoRectangle logical;
  pango_layout_get_extents(l.get(), nullptr, &logical);
  SetRgb(cr, kTitleInk);
  cairo_move_to(cr, G::kLeft, G::kTop);
  pango_cairo_show_layout(cr, l.get());
  const double rule_y = std::round(G::kTop + logical.height / double(PANGO_SCALE) + 5) + 0.5;
  const double mid = G::kLeft + width / 2;
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, mid - 36, rule_y);
  cairo_line_to(cr, mid + 36, rule_y);
  cairo_stroke(cr);
  return rule_y + kTitleGap;
}

// Words of a paragraph into blocks no wider than `width`, in reading order.
std::vector<std::string> FillBlocks(cairo_t* cr, const PangoFontDescription* font, const std::u32string& para,
                                    double width, const std::string& file) {
  Layout l = MakeLayout(cr, font);
  auto measure = [&](const std::string& s) {
    pango_layout_set_text(l.get(), s.c_str(), -1);
    return PixelWidth(l.get());
  };
  // A one-letter word goes into a block together with the word after it.
  const std::vector<bool> bound = BoundBlanks(para);
  std::vector<std::string> blocks;
  std::string block;
  size_t i = 0;
  while (i < para.size()) {
    size_t end = para.find(U' ', i);
    while (end != std::u32string::npos && bound[end]) end = para.find(U' ', end + 1);
    if (end == std::u32string::npos) end = para.size();
    const std::string word = ToUtf8(para.substr(i, end - i));
    if (measure(word) > width) throw PageError(file + ": \"" + word + "\" is wider than a block");
    const std::string longer = block.empty() ? word : block + " " + word;
    if (measure(longer) <= width) {
      block = longer;
    } else {
      blocks.push_back(block);
      block = word;
    }
    i = end + 1;
  }
  if (!block.empty()) blocks.push_back(block);
  return blocks;
}

double DrawBlocks(cairo_t* cr, const Text& text, int columns, double top, const std::string& file,
                  PageReport* report) {
  Font font = MakeFont(kBodySize, false);
  const double width = G::kWidth - G::kLeft - G::kRight;
  const double column = (width - (columns - 1) * kGutter) / columns;
  // Rows of blocks lie further apart than lines of text, so that the eye
  // takes a row, not a column, as the unit it crosses in its jumps.
  const double pitch = columns == 3 ? kThreeBlockPitch : kTwoBlockPitch;
  Layout l = MakeLayout(cr, font.get());
  pango_layout_set_text(l.get(), "A", -1);
  PangoRectangle logical;
  pango_layout_get_extents(l.get(), nullptr, &logical);
  const double line_height = logical.height / double(PANGO_SCALE);
  double y = top;
  int rows = 0;
  SetRgb(cr, kInk);
  for (size_t p = 0; p < text.paragraphs.size(); ++p) {
    if (p > 0) y += pitch * kParagraphGap;
    const auto blocks = FillBlocks(cr, font.get(), text.paragraphs[p], column, file);
    for (size_t b = 0; b < blocks.size(); ++b) {
      const int col = static_cast<int>(b % columns);
      if (col == 0 && b > 0) y += pitch;
      if (col == 0) ++rows;
      // Each block is centred in its column: the eye rests in the middle.
      pango_layout_set_text(l.get(), blocks[b].c_str(), -1);
      const double x = G::kLeft + col * (column + kGutter) + (column - PixelWidth(l.get())) / 2;
      cairo_move_to(cr, x, y);
      pango_cairo_show_layout(cr, l.get());
    }
    y += pitch;
  }
  if (report) report->lines = rows;
  return y - pitch + line_height;
}

}  // namespace

Typesetter::Typesetter(const Hyphenator& hyphenator) : hyphenator_(hyphenator) {
  // Pango quietly takes another face for a missing one: look first.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* ctx = pango_font_map_create_context(map);
  Font want = MakeFont(kBodySize, false);
  PangoFont* font = pango_font_map_load_font(map, ctx, want.get());
  std::string family;
  if (font) {
    PangoFontDescription* got = pango_font_describe(font);
    if (const char* f = pango_font_description_get_family(got)) family = f;
    pango_font_description_free(got);
    g_object_unref(font);
  }
  g_object_unref(ctx);
  if (family != kPageFace)
    throw PageError(std::string("the page face ") + kPageFace + " is not installed (package " +
                    kPageFacePackage + "); found \"" + family + "\"");
}

art::Surface Typesetter::Blank() const {
  art::Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, G::kWidth, G::kHeight));
  cairo_t* cr = cairo_create(s.get());
  DrawPaper(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

std::vector<std::string> Typesetter::SharedGlyphs(const Text& text, Kind kind) const {
  if (!HidesLetters(kind)) return {};
  art::Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, G::kWidth, G::kHeight));
  cairo_t* cr = cairo_create(s.get());
  Font font = MakeFont(kBodySize, false);
  const BodyLayout laid = LayBody(cr, font.get(), text, kind, false, hyphenator_);
  cairo_destroy(cr);
  return SharedGlyphWords(laid, text, kind);
}

art::Surface Typesetter::Page(const Text& text, Kind kind, bool solution, const std::string& file,
                              PageReport* report) const {
  art::Surface s = Blank();
  if (kind == Kind::kBlank) return s;
  cairo_t* cr = cairo_create(s.get());
  PageReport local;
  if (!report) report = &local;
  report->available = G::kHeight - G::kTop - G::kBottom;
  const double top = DrawTitle(cr, text);
  double bottom = top;
  if (kind == Kind::kThreeBlocks || kind == Kind::kTwoBlocks) {
    bottom = DrawBlocks(cr, text, kind == Kind::kThreeBlocks ? 3 : 2, top, file, report);
  } else {
    Font font = MakeFont(kBodySize, false);
    const BodyLayout laid = LayBody(cr, font.get(), text, kind, solution, hyphenator_);
    PangoLayout* l = laid.layout.get();
    const Body& body = laid.body;
    const bool page = !solution;
    if (page && HidesLetters(kind)) {
      const std::vector<std::string> shared = SharedGlyphWords(laid, text, kind);
      if (!shared.empty()) {
        cairo_destroy(cr);
        throw PageError(file + ": \"" + shared.front() + "\": one glyph draws a hidden and a shown letter (" +
                        KindName(kind) + ")");
      }
    }

    const std::vector<LineBox> lines = Lines(l);
    report->lines = static_cast<int>(lines.size());
    bottom = top + lines.back().bottom;
    SetRgb(cr, kInk);
    if (kind == Kind::kNoSpaces && page) {
      // The lines of the solution, each without its blanks, at the same
      // place: page and solution can be compared line by line.
      Layout one = MakeLayout(cr, font.get());
      for (int n = 0; n < pango_layout_get_line_count(l); ++n) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(l, n);
        const std::u32string part = FromUtf8(body.utf8.substr(line->start_index, line->length), file);
        std::u32string squeezed;
        for (size_t i = 0; i < part.size(); ++i) {
          if (part[i] == U' ' || part[i] == kNoBreakSpace || part[i] == U'\n') continue;
          if (part[i] == kSoftHyphen) {
            if (i + 1 == part.size()) squeezed += U'-';  // the line was broken here
            continue;
          }
          squeezed += part[i];
        }
        const std::string t = ToUtf8(squeezed);
        pango_layout_set_text(one.get(), t.c_str(), -1);
        const double base = pango_layout_get_baseline(one.get()) / double(PANGO_SCALE);
        const double x = G::kLeft + (line->is_paragraph_start ? kIndent : 0);
        cairo_move_to(cr, x, top + lines[n].baseline - base);
        pango_cairo_show_layout(cr, one.get());
      }
    } else if (kind == Kind::kUpperHalves && page) {
      // Only what lies above a cut a little over half the small letters'
      // height: the tops of the letters, from which a reader guesses the rest.
      // Each line is drawn alone into its own band: the descenders and
      // ogonki of the line above reach down into the next band, and a tip
      // of an ogonek there would tell where an ą or ę stands.
      const double cut = XHeight(cr, font.get()) * 0.45;
      PangoLayoutIter* it = pango_layout_get_iter(l);
      for (const LineBox& b : lines) {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        cairo_save(cr);
        cairo_rectangle(cr, 0, top + b.top, G::kWidth, b.baseline - b.top - cut);
        cairo_clip(cr);
        cairo_move_to(cr, G::kLeft + logical.x / double(PANGO_SCALE), top + b.baseline);
        pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(it));
        cairo_restore(cr);
        pango_layout_iter_next_line(it);
      }
      pango_layout_iter_free(it);
    } else {
      cairo_move_to(cr, G::kLeft, top);
      pango_cairo_show_layout(cr, l);
      // Every missing letter leaves a short line on the baseline, so that
      // the reader sees how many letters to supply.
      SetRgb(cr, kGapMark);
      cairo_set_line_width(cr, 1);
      // Letters hidden side by side share one line (a word never breaks
      // next to a hidden letter, so a run stays on its line).
      const auto& spans = laid.hidden_spans;
      for (size_t i = 0; i < spans.size();) {
        size_t j = i;
        while (j + 1 < spans.size() && spans[j + 1].first == spans[j].second) ++j;
        PangoRectangle first, last;
        pango_layout_index_to_pos(l, spans[i].first, &first);
        pango_layout_index_to_pos(l, spans[j].first, &last);
        int line_no = 0, x_pos = 0;
        pango_layout_index_to_line_x(l, spans[i].first, FALSE, &line_no, &x_pos);
        const double x0 = G::kLeft + first.x / double(PANGO_SCALE);
        const double x1 = G::kLeft + (last.x + last.width) / double(PANGO_SCALE);
        const double y = std::round(top + lines[line_no].baseline + 2) + 0.5;
        cairo_move_to(cr, std::round(x0) + 1, y);  // whole pixels: a crisp line
        cairo_line_to(cr, std::round(x1) - 1, y);
        cairo_stroke(cr);
        i = j + 1;
      }
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  report->used = bottom - G::kTop;
  if (bottom > G::kHeight - G::kBottom)
    throw PageError(file + ": the text is " +
                    std::to_string(static_cast<int>(bottom - (G::kHeight - G::kBottom))) +
                    " pixels too long for the page (" + KindName(kind) + ")");
  // A page is meant to be read for a while: a text fills most of it.
  if (report->used < kLeastFill * report->available)
    throw PageError(file + ": the text fills only " +
                    std::to_string(static_cast<int>(100 * report->used / report->available)) +
                    "% of the page (" + KindName(kind) + "); write at least " +
                    std::to_string(static_cast<int>(100 * kLeastFill)) + "%");
  return s;
}

}  // namespace pages
