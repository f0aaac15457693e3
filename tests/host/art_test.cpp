/*
 * Tests the art tool against the stored coach art and layouts, which are loaded once into a
 * shared, read-only Coach. The tests check that hot spots and pictures agree with the layouts and
 * that every screen carries the common frame. They also check that parse and draw faults name
 * their file and line, and that a build writes each image, the resource script, the layout copies
 * and a contact sheet. The rest covers lit highlight crops, the BMP writer's byte layout and the
 * UTF-8 to CP1250 conversion.
 */
#include "tools/art/art.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// LUMETRA_ROOT must be defined by the build as the source tree's root.
const std::string kArt = std::string(LUMETRA_ROOT) + "/content/coach/art";
const std::string kLayouts = std::string(LUMETRA_ROOT) + "/content/coach/layouts";

// Member order matters: layouts is initialised before painter because the sources are parsed
// against the loaded layouts.
struct Coach {
  std::map<std::string, layout::Node> layouts = art::LoadLayouts(kLayouts, nullptr);
  art::Painter painter{art::LoadSources(kArt, layouts)};
};

// A function-local static is built on the first call and shared by every test after it, so the
// content is read once and must not be changed.
const Coach& TheCoach() {
  static const Coach coach;
  return coach;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Mean difference per colour channel (0..255) of two equally sized surfaces.
double MeanDifference(cairo_surface_t* a, cairo_surface_t* b) {
  // Width, height and stride come from a alone, so b must have the same size and stride. Each
  // pixel takes four bytes, of which the first three are compared. For a 2×1 pair differing by 30
  // in one channel, the result is 30 / 6 = 5.
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  const unsigned char *pa = cairo_image_surface_get_data(a), *pb = cairo_image_surface_get_data(b);
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) sum += std::abs(pa[y * stride + 4 * x + c] - pb[y * stride + 4 * x + c]);
  return sum / (w * h * 3.0);
}

// Each source tied to a layout may name only controls that the form has.
TEST(ArtSources, HotSpotsAndPicturesMatchTheLayouts) {
  const Coach& coach = TheCoach();
  for (const auto& [name, src] : coach.painter.sources()) {
    if (src.layout.empty()) continue;
    const layout::Node& form = coach.layouts.at(src.layout);
    for (const auto& control : src.controls)
      EXPECT_NE(form.Find(control), nullptr) << src.file << " @" << control;
  }
  // Every picture a layout names is drawn, as a JPEG of the image's size.
  int pictures = 0;
  // std::function lets the lambda call itself for the children.
  std::function<void(const layout::Node&)> visit = [&](const layout::Node& n) {
    if (auto pic = n.Get("Picture")) {
      ++pictures;
      auto it = coach.painter.sources().find(*pic);
      // A failed ASSERT returns only from this call of visit, skipping that node's children, not
      // from the test.
      ASSERT_NE(it, coach.painter.sources().end()) << n.source << ":" << n.line << " picture " << *pic;
      EXPECT_EQ(it->second.format, "jpeg") << *pic;
      EXPECT_EQ(it->second.width, n.GetBounds()->width) << *pic;
      EXPECT_EQ(it->second.height, n.GetBounds()->height) << *pic;
    }
    for (const auto& c : n.children) visit(c);
  };
  for (const auto& [cls, form] : coach.layouts) visit(form);
  // At least 23 is required, not exactly 23, so pictures may be added.
  EXPECT_GE(pictures, 23) << "a splash, the menu with its banner and 20 screen backgrounds";
}

// The frame that every course screen shares, in the stored layouts: the
// minimise and close buttons at the top right, and Back at the bottom left
// on every screen but the main menu. The splash has none of it.
TEST(CourseLayouts, EveryScreenHasTheCommonFrame) {
  struct FrameControl {
    const char* name;
    layout::Rect bounds;
  };
  // Bounds are left, top, width, height, all compared exactly.
  const FrameControl kFrame[] = {
      {"Minimalizuj", {745, 8, 21, 21}}, {"Zamknij", {771, 8, 21, 21}}, {"Back", {0, 580, 67, 20}}};
  int screens = 0;
  for (const auto& [cls, form] : TheCoach().layouts) {
    if (cls == "TIntro_programu") continue;
    ++screens;
    for (const FrameControl& c : kFrame) {
      const layout::Node* control = form.Find(c.name);
      // The main menu must lack Back, while its minimise and close buttons are still checked.
      if (cls == "TMain_menu_screen" && c.name == std::string("Back")) {
        EXPECT_EQ(control, nullptr) << cls;
        continue;
      }
      ASSERT_NE(control, nullptr) << cls << " has no " << c.name;
      // A control without bounds becomes a default Rect, so the comparison below fails instead of
      // dereferencing an empty optional.
      const layout::Rect b = control->GetBounds().value_or(layout::Rect{});
      EXPECT_EQ(std::tuple(b.left, b.top, b.width, b.height),
                std::tuple(c.bounds.left, c.bounds.top, c.bounds.width, c.bounds.height))
          << control->source << ":" << control->line << " " << c.name;
    }
  }
  // Twenty-one screens plus the skipped splash give the 22 layouts counted in the build test.
  EXPECT_EQ(screens, 21);
}

TEST(ArtSources, FaultsNameFileAndLine) {
  const auto layouts = TheCoach().layouts;
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"picture P bmp 10 10\nlayout TSprawdzian_screen\nicon eye @Nowhere\n",
       "x.art:3: layout TSprawdzian_screen has no control Nowhere"},
      {"picture P bmp 10 10\nicon eye @Start\n", "x.art:2: @Start needs a layout first"},
      {"picture P bmp 10 10\nlayout TNothing\n", "x.art:2: no layout TNothing"},
      {"fill 1 2 3\n", "x.art:1: a source begins with"},
      {"picture P gif 10 10\n", "x.art:1: format is bmp or jpeg"},
      {"picture P bmp 10 10\ntext 0 0 1 1 \"open\n", "x.art:2: unterminated"},
      {"picture P bmp 10 10\nrect 0 0 4 4 $ink\n", "x.art:2: unknown name $ink"},
  };
  // Each text must throw. The message is matched as a substring, so text after the expected part
  // may vary.
  for (const auto& c : cases) {
    try {
      art::ParseSource(c.text, "x.art", layouts);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const art::ArtError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // Faults found while drawing also name their line.
  std::map<std::string, art::Source> sources;
  sources["P"] = art::ParseSource("picture P bmp 10 10\nrect 0 0 4 4 1 2 300\n", "p.art", layouts);
  sources["Q"] = art::ParseSource("picture Q bmp 10 10\nfill 1 2 3\ncrop S 5 5\n", "q.art", layouts);
  sources["S"] = art::ParseSource("picture S bmp 12 12\nfill 1 2 3\n", "s.art", layouts);
  sources["T"] = art::ParseSource("picture T bmp 10 10\n\n# note\nrect 0 0 x 4 1 2 3\n", "t.art", layouts);
  sources["R"] = art::ParseSource("picture R bmp 10 10\nicon kettle 0 0 4 4\n", "r.art", layouts);
  art::Painter painter(sources);
  for (auto [name, says] :
       {std::pair{"P", "p.art:2: a colour part lies outside"},
        std::pair{"Q", "q.art:3: the crop lies outside S"}, std::pair{"T", "t.art:4: expected a number"},
        std::pair{"R", "r.art:2: unknown icon"}}) {
    try {
      painter.Draw(name);
      ADD_FAILURE() << name << " drawn";
    } catch (const art::ArtError& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
  }
}

TEST(ArtBuild, WritesEveryPictureAtItsSizeAndNamesItInTheScript) {
  // The process id in the name keeps concurrent runs apart, and the directory is cleared before
  // and after the build.
  const fs::path out = fs::temp_directory_path() / ("lumetra_art_test_" + std::to_string(::getpid()));
  fs::remove_all(out);
  art::Build(kArt, kLayouts, out.string(), "coach_art.rc");
  const std::string rc = Slurp(out / "coach_art.rc");
  for (const auto& [name, src] : TheCoach().painter.sources()) {
    // A source of format part is only drawn into others, so it gets neither a file nor a script
    // entry.
    if (src.format == "part") {
      EXPECT_EQ(rc.find(name + " "), std::string::npos) << name << ": a part is no resource";
      EXPECT_FALSE(fs::exists(out / (name + ".bmp")) || fs::exists(out / (name + ".jpg"))) << name;
      continue;
    }
    const bool bmp = src.format == "bmp";
    const fs::path file = out / (name + (bmp ? ".bmp" : ".jpg"));
    ASSERT_TRUE(fs::exists(file)) << file;
    // The size is read back from the written file, not taken from the source.
    EXPECT_EQ(art::ImageFileSize(file.string()), std::pair(src.width, src.height)) << name;
    // A name that begins with a digit is quoted, and a statement keeps it
    // from being joined to the path on the line before.
    const std::string shown =
        std::isdigit(static_cast<unsigned char>(name[0])) ? "\nLANGUAGE 9, 1\n\"" + name + "\"" : "\n" + name;
    const std::string entry =
        shown + (bmp ? " BITMAP \"" : " RCDATA \"") + fs::absolute(file).string() + "\"\n";
    EXPECT_NE(rc.find(entry), std::string::npos) << entry;
  }
  // Each layout is copied under layouts/ and listed as a LAYOUT entry, and the copy must parse
  // again.
  for (const auto& [cls, form] : TheCoach().layouts) {
    const fs::path copy = out / "layouts" / (cls + ".layout");
    EXPECT_NE(rc.find(cls + " LAYOUT \"" + copy.string() + "\"\n"), std::string::npos) << cls;
    EXPECT_NO_THROW(layout::Parse(Slurp(copy), copy.string()));
  }
  EXPECT_EQ(TheCoach().layouts.size(), 22u);
  EXPECT_GT(fs::file_size(out / "contact-sheet.png"), 10000u);
  fs::remove_all(out);
}

TEST(ArtBuild, HighlightsAreLitVersionsOfTheirPlace) {
  // A picture made of one lit crop must differ clearly from the unlit
  // screen at the same place, and the same crop unlit must match it.
  const auto& painter = TheCoach().painter;
  int highlights = 0;
  for (const auto& [name, src] : painter.sources()) {
    // Only pictures made of exactly one crop are checked. Its words are crop, the source picture,
    // x, y and, when lit, further words.
    if (src.commands.size() != 1 || src.commands[0].words[0] != "crop") continue;
    const auto& w = src.commands[0].words;
    art::Surface screen = painter.Draw(w[1]);
    // Painting the screen shifted by −x,−y puts the cropped region at the origin of a surface of
    // the picture's size, giving the unlit reference.
    art::Surface plain(cairo_image_surface_create(CAIRO_FORMAT_RGB24, src.width, src.height));
    cairo_t* cr = cairo_create(plain.get());
    cairo_set_source_surface(cr, screen.get(), -std::stoi(w[2]), -std::stoi(w[3]));
    cairo_paint(cr);
    cairo_destroy(cr);
    art::Surface drawn = painter.Draw(name);
    if (w.size() > 4) {
      ++highlights;
      // A lit crop of a screen is copied where the pointer is: over a hot
      // spot of that screen, or right beside one, level with it (a plate
      // lit from the icon on its left). A lit crop of a label picture goes
      // wherever the label goes.
      const auto& screen_src = painter.sources().at(w[1]);
      if (!screen_src.layout.empty()) {
        const layout::Node& form = TheCoach().layouts.at(screen_src.layout);
        const int x = std::stoi(w[2]), y = std::stoi(w[3]);
        int best = 0;
        bool beside = false;
        for (const auto& c : form.children) {
          // Only controls with a mouse-move handler and bounds narrower than 800 count as hot
          // spots, which leaves out full-width backgrounds.
          if (!c.Get("OnMouseMove") || !c.GetBounds() || c.GetBounds()->width >= 800) continue;
          const auto b = *c.GetBounds();
          // These are the overlap width and height. A 100×40 crop at x 200 over a spot with left
          // 210 and width 100 gives iw = min(300, 310) − max(200, 210) = 90.
          const int iw = std::min(x + src.width, b.right()) - std::max(x, b.left);
          const int ih = std::min(y + src.height, b.bottom()) - std::max(y, b.top);
          if (iw > 0 && ih > 0) best = std::max(best, iw * ih);
          // Beside means starting at or right of the spot's right edge, less than 40 pixels away,
          // with at least 80% of the crop's height level with the spot.
          beside |= x >= b.right() && x - b.right() < 40 && ih * 10 >= src.height * 8;
        }
        // Otherwise the best overlap must cover at least 80% of the crop's area.
        EXPECT_TRUE(best * 10 >= src.width * src.height * 8 || beside)
            << name << " lies away from every hot spot of " << w[1];
      }
      // The lit crop must differ by more than 8 per channel on average.
      EXPECT_GT(MeanDifference(drawn.get(), plain.get()), 8.0) << name << " hardly differs from " << w[1];
    } else {
      // An unlit crop must match the screen exactly.
      EXPECT_EQ(MeanDifference(drawn.get(), plain.get()), 0.0) << name;
    }
  }
  EXPECT_GE(highlights, 30) << "4 menu sections, 8 tests, 2 exercise sets, 16 exercises";
}

TEST(ArtFiles, BmpIsBottomUpBgrWithPaddedRows) {
  art::Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3, 2));
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgb(cr, 1, 0, 0);  // top row red
  cairo_rectangle(cr, 0, 0, 3, 1);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 1);  // bottom row blue
  cairo_rectangle(cr, 0, 1, 3, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  const fs::path p = fs::temp_directory_path() / ("lumetra_bmp_" + std::to_string(::getpid()) + ".bmp");
  art::WriteBmp(s.get(), p.string());
  const std::string f = Slurp(p);
  fs::remove(p);
  // This is a 54-byte header plus two rows, where each row's 3 × 3 = 9 bytes are padded to a
  // multiple of four, giving 12.
  ASSERT_EQ(f.size(), 54u + 2 * 12);  // 9 bytes a row, padded to 12
  // Offset 28 is the bits-per-pixel field of the header.
  EXPECT_EQ(f[28], 24) << "bits per pixel";
  const auto px = [&](int row, int x, int c) {
    return static_cast<unsigned char>(f[54 + row * 12 + 3 * x + c]);
  };
  // Stored row 0 is the image's bottom row, and each pixel's bytes run blue, green, red.
  EXPECT_EQ(px(0, 2, 0), 255) << "first stored row is the bottom one, blue first";
  EXPECT_EQ(px(0, 2, 2), 0);
  EXPECT_EQ(px(1, 0, 2), 255) << "top row red, stored as B G R";
  EXPECT_EQ(px(1, 0, 0), 0);
}

TEST(ArtFiles, Cp1250MatchesTheSystemTable) {
  iconv_t cd = iconv_open("UTF-8", "CP1250");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  int mapped = 0;
  for (int b = 0x20; b < 0x100; ++b) {
    char in[1] = {static_cast<char>(b)}, out[8];
    char *ip = in, *op = out;
    size_t il = 1, ol = sizeof out;
    // Bytes the system table cannot convert are skipped, and the count below checks that there are
    // exactly five of them.
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) continue;
    ++mapped;
    EXPECT_EQ(art::Utf8ToCp1250(std::string(out, op), "t"), std::string(1, static_cast<char>(b)))
        << "byte " << b;
  }
  iconv_close(cd);
  // 256 − 32 − 5 = 219 bytes must round-trip.
  EXPECT_EQ(mapped, 0x100 - 0x20 - 5) << "five bytes of the code page are unassigned";
  EXPECT_EQ(art::Utf8ToCp1250("Zażółć gęślą jaźń", "t"), "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1");
  // Line numbers count from 1 in both fault cases. The first reports a character outside the code
  // page by its code point, and the second a cut-off UTF-8 sequence.
  for (auto [text, says] : {std::pair{"a\nb\n  Caption = \"Жук\"\n", "t.layout:3: character U+0416"},
                            std::pair{"ok\n\xC5", "t.layout:2: not UTF-8"}}) {
    try {
      art::Utf8ToCp1250(text, "t.layout");
      ADD_FAILURE() << text;
    } catch (const art::ArtError& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
