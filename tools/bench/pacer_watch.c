/* Watches a rectangle of the X screen and prints the moment (monotonic
 * clock, seconds) of every change to a new picture that is not all black:
 * the onsets of the pacer's lines. Used by scripts/bench-pacer.sh.
 *
 *   pacer_watch X Y W H COUNT TIMEOUT_S
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  if (argc != 7) {
    fprintf(stderr, "usage: pacer_watch X Y W H COUNT TIMEOUT_S\n");
    return 2;
  }
  const int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
  const int count = atoi(argv[5]);
  const double timeout = atof(argv[6]);
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "pacer_watch: no X display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(d);
  uint64_t last = 0;
  int seen = 0;
  const double start = Now();
  while (seen <= count && Now() - start < timeout) {
    XImage* img = XGetImage(d, root, x, y, w, h, AllPlanes, ZPixmap);
    if (!img) return 1;
    uint64_t hash = 1469598103934665603ull;
    int lit = 0;
    for (int j = 0; j < h; j += 1)
      for (int i = 0; i < w; i += 1) {
        const unsigned long p = XGetPixel(img, i, j) & 0xFFFFFF;
        lit |= p > 0x202020;
        hash = (hash ^ p) * 1099511628211ull;
      }
    XDestroyImage(img);
    if (lit && hash != last) {
      printf("%.6f\n", Now());
      fflush(stdout);
      last = hash;
      ++seen;
    }
  }
  XCloseDisplay(d);
  return 0;
}
