// Build tool: draws the game's icon into the hicolor sizes the desktop asks
// for and as a scalable SVG.
//   make_icons OUT_FOLDER   writes OUT_FOLDER/{48,128,256}.png and scalable.svg
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <string>

#include "content/art/GameIcon.h"

namespace {

// The surface keeps a failure from its creation in its status, and writing the PNG then reports
// it, so one check at the end is enough.
bool WritePng(const std::string& path, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  content::art::PaintGameIcon(cr, size);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

bool WriteSvg(const std::string& path, int size) {
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), size, size);
  cairo_t* cr = cairo_create(surface);
  content::art::PaintGameIcon(cr, size);
  cairo_destroy(cr);
  // Finishing writes out the rest of the SVG, so the status is read only after it, and before the
  // surface is destroyed.
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

// Returns 2 for wrong usage and 1 for the first file that fails; files already written stay. The
// folder must exist, as it is not created here.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUT_FOLDER\n");
    return 2;
  }
  const std::string out = argv[1];
  for (int size : {48, 128, 256}) {
    if (!WritePng(out + "/" + std::to_string(size) + ".png", size)) {
      std::fprintf(stderr, "make_icons: cannot write %s/%d.png\n", out.c_str(), size);
      return 1;
    }
  }
  // 256 only sets the nominal size and the drawing coordinates, as the SVG itself scales.
  if (!WriteSvg(out + "/scalable.svg", 256)) {
    std::fprintf(stderr, "make_icons: cannot write %s/scalable.svg\n", out.c_str());
    return 1;
  }
  return 0;
}
