// A stand-in for the browser and the mail program in tests: registered as
// the handler of a protocol, it appends the address it is given to a file.
//
//   url_recorder.exe <record file> <address>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  FILE* f = std::fopen(argv[1], "ab");
  if (!f) return 1;
  std::fprintf(f, "%s\n", argv[2]);
  std::fclose(f);
  return 0;
}
