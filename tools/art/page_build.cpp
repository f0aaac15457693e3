#include "tools/art/page_build.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "tools/art/art.h"
#include "tools/art/files.h"
#include "tools/art/page_typeset.h"

namespace fs = std::filesystem;

namespace pages {

namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw PageError(file + ":" + std::to_string(line) + ": " + what);
}

int PictureNumber(const std::string& word, const std::string& file, int line) {
  size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || v < 1 || v > 65535)
    Fail(file, line, "a picture number is 1..65535, not \"" + word + "\"");
  return v;
}

bool HasSolution(Kind kind) {
  return kind != Kind::kBlank && kind != Kind::kThreeBlocks && kind != Kind::kTwoBlocks;
}

// All pages on one sheet at half size, each with its number underneath.
void WriteSheet(const std::vector<std::pair<int, art::Surface>>& pictures, const std::string& path) {
  const int cols = 8, cell_w = PageGeometry::kWidth / 2 + 12, cell_h = PageGeometry::kHeight / 2 + 30;
  const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
  art::Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell_w, rows * cell_h));
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
  cairo_paint(cr);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const double x = (i % cols) * cell_w + 6, y = (i / cols) * cell_h + 6;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 0.5, 0.5);
    cairo_set_source_surface(cr, pictures[i].second.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, x, y + PageGeometry::kHeight / 2 + 17);
    cairo_show_text(cr, std::to_string(pictures[i].first).c_str());
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw PageError(path + ": cannot be written");
}

}  // namespace

std::vector<PageEntry> ParsePageList(const std::string& text, const std::string& file) {
  std::vector<PageEntry> entries;
  std::set<int> numbers;
  std::set<std::string> sources;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') continue;
    if (w.size() != 4) Fail(file, line, "a line is: PAGE SOLUTION SOURCE KIND (- for none)");
    PageEntry e;
    e.line = line;
    try {
      e.kind = KindNamed(w[3]);
    } catch (const PageError& err) {
      Fail(file, line, err.what());
    }
    e.page = PictureNumber(w[0], file, line);
    if (e.kind == Kind::kBlank) {
      if (w[1] != "-" || w[2] != "-") Fail(file, line, "the blank page has no solution and no source");
      e.solution = e.page;
    } else {
      e.solution = w[1] == "-" ? e.page : PictureNumber(w[1], file, line);
      e.source = w[2];
      if (HasSolution(e.kind) == (e.solution == e.page))
        Fail(
            file, line,
            HasSolution(e.kind) ? "this kind has a solution of its own" : "this kind has no solution: \"-\"");
      if (!sources.insert(e.source).second) Fail(file, line, e.source + " is listed twice");
    }
    for (int n : std::set<int>{e.page, e.solution})
      if (!numbers.insert(n).second) Fail(file, line, "picture " + std::to_string(n) + " is listed twice");
    entries.push_back(e);
  }
  if (entries.empty()) Fail(file, line, "no pages");
  return entries;
}

void BuildPages(const std::string& pages_dir, const std::string& out_dir, const std::string& rc_name) {
  const std::string list_file = (fs::path(pages_dir) / "pages.list").string();
  const std::vector<PageEntry> entries = ParsePageList(art::ReadFile<PageError>(list_file), list_file);
  const Hyphenator hyphenator;
  const Typesetter typesetter(hyphenator);
  fs::create_directories(out_dir);
  const std::string abs_out = fs::absolute(out_dir).string();
  std::ostringstream rc;
  rc << "// Typeset by the artwork tool from " << pages_dir << "; do not edit.\n";
  std::vector<std::pair<int, art::Surface>> pictures;
  for (const PageEntry& e : entries) {
    Text text;
    std::string source;
    if (e.kind != Kind::kBlank) {
      source = (fs::path(pages_dir) / e.source).string();
      text = ParseText(art::ReadFile<PageError>(source), source);
      bool marked = false;
      for (const auto& p : text.intruders)
        for (bool b : p) marked = marked || b;
      if (marked != (e.kind == Kind::kIntruders))
        Fail(list_file, e.line,
             marked ? e.source + " marks words, which only the intruders kind shows"
                    : e.source + " marks no word that does not belong ({word})");
    }
    for (bool solution : {false, true}) {
      if (solution && e.solution == e.page) break;
      const int number = solution ? e.solution : e.page;
      PageReport report;
      art::Surface s = typesetter.Page(text, e.kind, solution, source, &report);
      const std::string path = abs_out + "/page_" + std::to_string(number) + ".jpg";
      art::WriteJpeg(s.get(), path);
      rc << number << " RCDATA \"" << path << "\"\n";
      if (std::getenv("LUMETRA_PAGES_REPORT") && !solution && e.kind != Kind::kBlank)
        std::printf("%5d %-28s %-20s %2d lines, %3.0f%% of the height\n", number, KindName(e.kind),
                    e.source.c_str(), report.lines, 100 * report.used / report.available);
      pictures.emplace_back(number, std::move(s));
    }
  }
  WriteSheet(pictures, abs_out + "/pages-sheet.png");
  art::WriteFile<PageError>(abs_out + "/" + rc_name, rc.str());
}

}  // namespace pages
