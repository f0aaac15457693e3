// lumetra_art ART_DIR LAYOUT_DIR OUT_DIR RC_NAME: draws a program's pictures.
#include <cstdio>
#include <exception>

#include "art.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: lumetra_art ART_DIR LAYOUT_DIR OUT_DIR RC_NAME\n");
    return 2;
  }
  try {
    art::Build(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lumetra_art: %s\n", e.what());
    return 1;
  }
  return 0;
}
