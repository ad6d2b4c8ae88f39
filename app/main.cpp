#include "app/App.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Large blocks (the sprites' pixels, the font file read at start) are mapped on their own and given
  // back whole when freed. glibc would otherwise raise this threshold to the largest block freed so
  // far, after which the sprites of a screen left behind stay in the heap between smaller blocks, and
  // a school day's peak memory grows by the art of every screen it passed through.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  return chalkbloom::RunApp(argc, argv);
}
