// textfit: how high a text is when the screens draw it, for authors who
// write to a fixed rectangle. It lays out each UTF-8 file (its content less
// one final line feed, as the course texts are read) in code page 1250 with
// the screens' own font and the system's text drawing, and prints the
// height it takes against the rectangle's.
//
//   textfit [--rows] <height> <weight> <face> <left> <top> <right> <bottom> <file>...
//
// The layout is word-wrapped and left-aligned (as DrawTextA with
// DT_WORDBREAK draws). Exit code 1 when a text does not fit. With --rows it
// also prints how many rows each line of the file takes and how wide its
// last row is, for finding the paragraph whose last words spill onto a row
// of their own and the ones with room left.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "shared/screen_font.h"
#include "framework/testkit/testkit.h"

namespace {

std::string Cp1250(const std::string& utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  const int m = WideCharToMultiByte(1250, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
  std::string out(m, '\0');
  WideCharToMultiByte(1250, 0, wide.data(), n, out.data(), m, nullptr, nullptr);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const bool rows = argc > 1 && std::string(argv[1]) == "--rows";
  if (rows) --argc, ++argv;
  if (argc < 9) {
    std::fprintf(stderr, "usage: textfit <height> <weight> <face> <left> <top> <right> <bottom> <file>...\n");
    return 2;
  }
  const GdiObject<HFONT> owned_font = CreateScreenFont({std::atoi(argv[1]), std::atoi(argv[2]), argv[3]});
  const HFONT font = owned_font.get();
  const RECT rect{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
  int status = 0;
  for (int i = 8; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::printf("%s: cannot be read\n", argv[i]);
      status = 1;
      continue;
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // Room below the rectangle: the system's measuring stops at the last
    // line that fits the rectangle.
    RECT open_below = rect;
    open_below.bottom = rect.top + 10000;
    const RECT r = testkit::TextBounds(font, open_below, Cp1250(text), DT_WORDBREAK);
    const long height = r.bottom - r.top, room = rect.bottom - rect.top;
    std::printf("%s: %ld of %ld pixels high, %s %ld\n", argv[i], height, room,
                height <= room ? "room" : "OVER by", height <= room ? room - height : height - room);
    if (height > room) status = 1;
    if (!rows) continue;
    // The height of one row: that of a line holding a single letter.
    const RECT one = testkit::TextBounds(font, rect, "x", DT_WORDBREAK);
    std::istringstream lines(Cp1250(text));
    int n = 0;
    const auto rows_of = [&](const std::string& t) {
      const RECT drawn = testkit::TextBounds(font, rect, t.empty() ? " " : t, DT_WORDBREAK);
      return (drawn.bottom - drawn.top) / (one.bottom - one.top);
    };
    for (std::string line; std::getline(lines, line);) {
      ++n;
      const long k = rows_of(line);
      // The last row: what is left after the longest start of the line
      // (cut at a blank) that takes one row less.
      size_t cut = line.size();
      while (k > 1 && cut != std::string::npos && cut > 0) {
        cut = line.rfind(' ', cut - 1);
        if (cut != std::string::npos && rows_of(line.substr(0, cut)) < k) break;
      }
      const std::string last = k > 1 && cut != std::string::npos ? line.substr(cut + 1) : line;
      const RECT w = testkit::TextBounds(font, rect, last.empty() ? " " : last, DT_SINGLELINE);
      std::printf("  line %d: %ld rows, the last %ld of %ld pixels wide\n", n, k, w.right - w.left,
                  rect.right - rect.left);
    }
  }
  return status;
}
