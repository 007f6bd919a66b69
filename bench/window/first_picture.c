/* Starts a program and watches the X display for its first window: prints
 * the program's pid, the milliseconds from the exec to the window being
 * mapped, and to the window first showing a picture (at least half of the
 * pixels on a few rows across it are not black). The program is left
 * running, its output thrown away. Built by bench/window/run.sh
 * (cc first_picture.c -lX11).
 *
 *   first_picture [-t SECONDS] -- PROGRAM ARGS...
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

static int IgnoreErrors(Display* d, XErrorEvent* e) {
  (void)d, (void)e;
  return 0; /* a window may go away between two requests */
}

/* Share of the sampled pixels of `w` that are not black, or -1. */
static double Shown(Display* d, Window w, int width, int height) {
  long lit = 0, all = 0;
  for (int k = 1; k <= 9; ++k) {
    int y = height * k / 10;
    XImage* row = XGetImage(d, w, 0, y, (unsigned)width, 1, AllPlanes, ZPixmap);
    if (!row) return -1;
    for (int x = 0; x < width; x += 2) {
      unsigned long p = XGetPixel(row, x, 0);
      if (((p >> 16) & 0xFF) > 8 || ((p >> 8) & 0xFF) > 8 || (p & 0xFF) > 8) ++lit;
      ++all;
    }
    XDestroyImage(row);
  }
  return all ? (double)lit / (double)all : -1;
}

int main(int argc, char** argv) {
  double timeout = 10.0;
  int i = 1;
  if (i + 1 < argc && strcmp(argv[i], "-t") == 0) timeout = atof(argv[i + 1]), i += 2;
  if (i < argc && strcmp(argv[i], "--") == 0) ++i;
  if (i >= argc) {
    fprintf(stderr, "usage: first_picture [-t SECONDS] -- PROGRAM ARGS...\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "first_picture: no display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  Window root = DefaultRootWindow(d), parent, *kids = NULL;
  unsigned n = 0;
  XQueryTree(d, root, &root, &parent, &kids, &n);
  Window before[1024];
  unsigned nBefore = n < 1024 ? n : 1024;
  for (unsigned k = 0; k < nBefore; ++k) before[k] = kids[k];
  if (kids) XFree(kids);

  double start = Now();
  pid_t pid = fork();
  if (pid == 0) {
    /* Its output goes elsewhere, so a caller reading ours is not held up by it. */
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
    execvp(argv[i], argv + i);
    _exit(127);
  }
  double mapped = -1, shown = -1;
  while (Now() - start < timeout && shown < 0) {
    kids = NULL;
    if (XQueryTree(d, root, &root, &parent, &kids, &n)) {
      for (unsigned k = 0; k < n && shown < 0; ++k) {
        int old = 0;
        for (unsigned b = 0; b < nBefore; ++b) old |= before[b] == kids[k];
        if (old) continue;
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, kids[k], &a) || a.map_state != IsViewable || a.width < 100 || a.height < 100)
          continue;
        if (mapped < 0) mapped = Now() - start;
        if (Shown(d, kids[k], a.width, a.height) >= 0.5) shown = Now() - start;
      }
      if (kids) XFree(kids);
    }
    if (shown < 0) usleep(1000);
  }
  printf("%d %.1f %.1f\n", (int)pid, mapped * 1000.0, shown * 1000.0);
  XCloseDisplay(d);
  return shown < 0 ? 1 : 0;
}
