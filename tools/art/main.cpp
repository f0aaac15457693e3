// lumetra_art ART_DIR LAYOUT_DIR OUT_DIR RC_NAME: draws a program's pictures.
// lumetra_art pages PAGES_DIR OUT_DIR RC_NAME: typesets its exercise pages.
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/art/art.h"
#include "tools/art/page_build.h"

int main(int argc, char** argv) {
  const bool pages = argc == 5 && std::strcmp(argv[1], "pages") == 0;
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: lumetra_art ART_DIR LAYOUT_DIR OUT_DIR RC_NAME\n"
                 "       lumetra_art pages PAGES_DIR OUT_DIR RC_NAME\n");
    return 2;
  }
  try {
    if (pages)
      pages::BuildPages(argv[2], argv[3], argv[4]);
    else
      art::Build(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lumetra_art: %s\n", e.what());
    return 1;
  }
  return 0;
}
