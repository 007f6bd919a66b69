/*
 * Draws the menu's pictures with cairo, each on a canvas of fixed size with a clear ground, and
 * registers them as sprites under their paths. A Draw function paints its layers from back to
 * front, since later strokes cover earlier ones, and returns the finished image. RegisterMenuArt
 * ties each path to its function and shares the same table with the faces, which build their
 * combined pictures from these layers. MenuArtPaths then lists what a load has to fetch. Drawing
 * depends on cairo's current path being empty when a new shape begins, which explains the many
 * cairo_new_path calls.
 */
#include "content/menu/MenuArt.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "content/art/Canvas.h"
#include "content/art/CardArt.h"
#include "content/art/ChipArt.h"
#include "content/art/SuitShapes.h"
#include "content/art/TableArt.h"
#include "content/art/Text.h"
#include "content/menu/PageFaces.h"
#include "game/menu/rules/ThemedTables.h"

namespace content::menu {
namespace {

using art::Hex;
using art::Rgb;

// The common metal and ink colours; most rims and edges pass kGold to FillMetal, so a change here
// recolours them together.
const Rgb kGold = Hex(0xdcb75e);
const Rgb kDeepGold = Hex(0x8a6420);
const Rgb kInk = Hex(0x120a0e);

// The shades and the shine are drawn at these same sizes so that they cover their cards exactly.
// DrawCardShadow repeats 640 and 910 as plain numbers and has to follow any change.
constexpr int kCardW = 640, kCardH = 910;
constexpr double kCardRadius = 48;
constexpr int kTableW = 660, kTableH = 990;
constexpr double kTableRadius = 46;

// Each page's ground: its colour, from the middle outwards.
const Rgb kPageGround[3] = {Hex(0x5a1a3c), Hex(0x0f5a34), Hex(0x17366e)};

// Paints `image` into the rectangle (x, y, w, h), scaled to fill it.
void PaintImage(cairo_t* cr, const engine::Image& image, double x, double y, double w, double h,
                double alpha = 1.0) {
  // An empty picture has no size to divide by below, so nothing is painted.
  if (image.empty()) return;
  cairo_surface_t* s = art::WrapImage(image);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Width and height scale separately, so a rectangle of another shape stretches the picture.
  // Callers work out a matching height where that matters, as DrawCardFan does.
  cairo_scale(cr, w / art::NominalWidth(image), h / art::NominalHeight(image));
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  // Takes back the shift and the scale, and drops the context's hold on the surface before it is
  // destroyed.
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// A soft shadow: the rounded shape stroked ever wider at falling alpha.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread) {
  // These are filled shapes laid over each other, each growing by i / 2 on every side. A spread of
  // 30 gives ten layers (30, 27 .. 3) at 0.05: the outer edge has one, the middle all ten, about
  // 0.40 together. The last fill then brings the middle to about 0.67.
  for (int i = int(spread); i > 0; i -= 3) {
    art::RoundedRect(cr, x - i * 0.5, y - i * 0.5 + 10, w + i, h + i, r + i * 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
    cairo_fill(cr);
  }
  art::RoundedRect(cr, x, y + 8, w, h, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
}

// A gold frame around a rounded card: metal rim, a dark inner line, and a
// fine light line inside it.
void GoldFrame(cairo_t* cr, double w, double h, double r, double rim) {
  // Two outlines, one inside the other; under the even-odd rule only the rim between them is
  // filled. The radius shrinks by the same amount as the inset, which keeps the corners parallel.
  // `r` must be larger than rim + 10, or the innermost line would have no radius left: 48 with a
  // rim of 14 leaves 24.
  art::RoundedRect(cr, 0, 0, w, h, r);
  art::RoundedRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, r - rim);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  art::FillMetal(cr, 0, h, kGold);
  // FillMetal keeps the path, as the places that stroke right after it rely on, so the rim has to
  // be dropped before the next outline. The fill rule is put back too, because later fills on this
  // context would inherit it.
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  art::RoundedRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, r - rim);
  cairo_set_source_rgba(cr, 0.15, 0.09, 0.02, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  art::RoundedRect(cr, rim + 12, rim + 12, w - 2 * rim - 24, h - 2 * rim - 24, r - rim - 10);
  art::SetRgb(cr, Hex(0xf6dc97), 0.55);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A four-pointed glint.
void Glint(cairo_t* cr, double cx, double cy, double s, double alpha) {
  // The halo reaches 1.2 times `s`, so a glint needs that much room around it: 31 px for a size of
  // 26.
  cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, s * 1.2);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.8, 0.5 * alpha);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.8, 0);
  cairo_set_source(cr, halo);
  // The context holds its own reference once the pattern is its source, so ours can go before the
  // fill. The same order is used throughout.
  cairo_pattern_destroy(halo);
  cairo_arc(cr, cx, cy, s * 1.2, 0, 2 * M_PI);
  cairo_fill(cr);
  art::Star(cr, cx, cy, s, s * 0.16, 4);
  cairo_set_source_rgba(cr, 1, 0.97, 0.88, alpha);
  cairo_fill(cr);
}

// The full-screen ground of the menu. The edges are darkened last, so the lattice and the suits
// fade with them.
engine::Image DrawBackdrop() {
  const double w = 1080, h = 1920;
  art::Canvas canvas(1080, 1920);
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* ground = cairo_pattern_create_radial(w / 2, h * 0.46, 60, w / 2, h * 0.46, h * 0.78);
  art::AddStop(ground, 0, Hex(0x17573a));
  art::AddStop(ground, 0.45, Hex(0x0b3522));
  art::AddStop(ground, 1, Hex(0x020a06));
  art::PaintSmooth(cr, ground, w, h);
  cairo_pattern_destroy(ground);
  // A faint lattice of diamonds, like a casino carpet.
  cairo_save(cr);
  cairo_set_line_width(cr, 1.5);
  // The lines lean sideways by 0.6 of the height, 1152 px, so they must start well outside the
  // picture on both sides to fill the lower corners. From -1920 to 3000 is more than enough.
  for (double d = -h; d < w + h; d += 90) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h * 0.6, h);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - h * 0.6, h);
  }
  cairo_set_source_rgba(cr, 0.9, 0.75, 0.4, 0.045);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Suits scattered faintly over the ground.
  for (int i = 0; i < 28; ++i) {
    // Fixed steps wrapped at the edges look scattered but give the same picture on every run: i =
    // 0 lands at (60, 140) and i = 3 at (171, 269).
    double x = std::fmod(i * 397.0 + 60, w), y = std::fmod(i * 683.0 + 140, h);
    art::SuitPath(cr, i % 4, x, y, 38 + (i % 3) * 14, (i % 2) == 1);
    cairo_set_source_rgba(cr, 0.95, 0.85, 0.55, 0.035);
    cairo_fill(cr);
  }
  // The light the strips stand in, and the darker edges.
  cairo_pattern_t* spot = cairo_pattern_create_radial(w / 2, h * 0.44, 0, w / 2, h * 0.44, 640);
  cairo_pattern_add_color_stop_rgba(spot, 0, 1, 0.92, 0.7, 0.16);
  cairo_pattern_add_color_stop_rgba(spot, 1, 1, 0.92, 0.7, 0);
  art::PaintSmooth(cr, spot, w, h);
  cairo_pattern_destroy(spot);
  // Clear between 18% and 78% of the height, about 346 to 1498 px, where the strips are; dark
  // towards the top and more so at the bottom.
  cairo_pattern_t* vignette = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(vignette, 0.18, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 0.78, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.7);
  cairo_set_source(cr, vignette);
  cairo_pattern_destroy(vignette);
  cairo_paint(cr);
  return canvas.Finish();
}

// Of the 230 px the bar takes 216, the gold edge the next 6 and the shadow the last 8, which fades
// to clear so that the bar seems to float over what lies below.
engine::Image DrawTopBar() {
  const double w = 1080, h = 230;
  art::Canvas canvas(1080, 230);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, w, h - 14);
  art::SetVertical(cr, 0, h - 14, Hex(0x21131b), Hex(0x0c0709));
  cairo_fill(cr);
  // The gold edge and a shadow under it.
  cairo_rectangle(cr, 0, h - 14, w, 6);
  art::FillMetal(cr, h - 14, h - 8, kGold);
  // Without this the gold edge would still be in the path and the shadow's fill would darken it.
  cairo_new_path(cr);
  cairo_pattern_t* shadow = cairo_pattern_create_linear(0, h - 8, 0, h);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.6);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
  cairo_set_source(cr, shadow);
  cairo_pattern_destroy(shadow);
  cairo_rectangle(cr, 0, h - 8, w, 8);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, w, 60);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 0, 0, 60);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.07);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gloss);
  cairo_pattern_destroy(gloss);
  cairo_fill(cr);
  return canvas.Finish();
}

// A rounded card in its ground colour with a light from above and a frame.
void CardGround(cairo_t* cr, double w, double h, double r, Rgb ground) {
  // The gradient's inner circle sits higher than its outer one, which makes the light seem to come
  // from above. Outside the rounded corners the canvas stays clear.
  art::RoundedRect(cr, 0, 0, w, h, r);
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.32, 20, w / 2, h * 0.45, h * 0.75);
  art::AddStop(g, 0, art::Lighter(ground, 0.28));
  art::AddStop(g, 0.5, ground);
  art::AddStop(g, 1, art::Darker(ground, 0.7));
  art::SetSmoothSource(cr, g, w, h);
  cairo_pattern_destroy(g);
  cairo_fill(cr);
}

// `page` is 0 to 2 and is used as an index without a check. The card carries no picture or text;
// those are layers of their own.
engine::Image DrawPageCard(int page) {
  art::Canvas canvas(kCardW, kCardH);
  cairo_t* cr = canvas.cr();
  const Rgb ground = kPageGround[page];
  CardGround(cr, kCardW, kCardH, kCardRadius, ground);
  // Rays from behind the picture.
  cairo_save(cr);
  // The rays run 900 px from their middle, past every corner of the card, so they are clipped to
  // its rounded shape. The band and the suits are drawn under the same clip.
  art::RoundedRect(cr, 0, 0, kCardW, kCardH, kCardRadius);
  cairo_clip(cr);
  const double cx = kCardW / 2.0, cy = kCardH * 0.42;
  // Twenty-four wedges, 15 degrees apart and 6 wide, collected into one path and filled once with
  // a light that has faded out at 600 px.
  for (int i = 0; i < 24; ++i) {
    double a0 = i * M_PI / 12, a1 = a0 + M_PI / 30;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a0) * 900, cy + std::sin(a0) * 900);
    cairo_line_to(cr, cx + std::cos(a1) * 900, cy + std::sin(a1) * 900);
    cairo_close_path(cr);
  }
  cairo_pattern_t* rays = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 600);
  cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.9, 0.6, 0.16);
  cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.9, 0.6, 0);
  art::SetSmoothSource(cr, rays, kCardW, kCardH);
  cairo_pattern_destroy(rays);
  cairo_fill(cr);
  // A band along the bottom, where the strip's lights sit under the card.
  cairo_rectangle(cr, 0, kCardH - 190, kCardW, 190);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, kCardH - 190, 0, kCardH);
  cairo_pattern_add_color_stop_rgba(band, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(band, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, band);
  cairo_pattern_destroy(band);
  cairo_fill(cr);
  // Four suits in the band, the page's own one in gold.
  for (int s = 0; s < 4; ++s) {
    // The suits are 92 px apart around the middle: s = 0 stands at x = 182 and s = 3 at 458.
    art::SuitPath(cr, s, kCardW / 2.0 + (s - 1.5) * 92, kCardH - 92, 46);
    // Page 0 lights suit 1 and page 1 lights suit 2. Page 2 lights two of them, 3 and 0, so that
    // each of the four suits is gold on some page.
    if (s == page + 1 || (page == 2 && s == 0))
      art::FillMetal(cr, kCardH - 120, kCardH - 64, kGold);
    else {
      cairo_set_source_rgba(cr, 1, 0.92, 0.7, 0.35);
      cairo_fill(cr);
    }
    // Needed after the gold case, where FillMetal leaves the suit in the path; the next suit would
    // otherwise be filled together with it.
    cairo_new_path(cr);
  }
  cairo_restore(cr);
  GoldFrame(cr, kCardW, kCardH, kCardRadius, 14);
  // Gloss over the upper half.
  art::RoundedRect(cr, 20, 20, kCardW - 40, kCardH * 0.38, kCardRadius - 16);
  // The light is gone at 364 px and the shape ends at about 366, so the gloss shows no lower edge.
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 20, 0, kCardH * 0.4);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.14);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gloss);
  cairo_pattern_destroy(gloss);
  cairo_fill(cr);
  return canvas.Finish();
}

// A near-black shape as large as the card it covers, drawn 2 px in from the edge. The fill is
// opaque, so any see-through has to come from the way it is shown.
engine::Image DrawShade(int w, int h, double r) {
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  art::RoundedRect(cr, 2, 2, w - 4, h - 4, r);
  cairo_set_source_rgb(cr, 0.02, 0.01, 0.03);
  cairo_fill(cr);
  return canvas.Finish();
}

// The canvas leaves room for the spread. The widest layer runs from 15 to 685 across and from 19
// to 959 down, inside 700 x 970, so the soft edge is not cut off.
engine::Image DrawCardShadow() {
  art::Canvas canvas(700, 970);
  SoftShadow(canvas.cr(), 30, 24, 640, 910, kCardRadius, 30);
  return canvas.Finish();
}

// A clear layer with glints only; each entry is x, y and size.
engine::Image DrawSparkles() {
  art::Canvas canvas(600, 860);
  cairo_t* cr = canvas.cr();
  const double at[][3] = {{96, 120, 26}, {520, 86, 18},  {470, 300, 14},
                          {70, 520, 16}, {540, 610, 24}, {300, 60, 12}};
  for (auto& g : at) Glint(cr, g[0], g[1], g[2], 0.9);
  return canvas.Finish();
}

// Page 0: chips of the richest tables fanned out, with a gold tag.
engine::Image DrawChipFan() {
  art::Canvas canvas(540, 440);
  cairo_t* cr = canvas.cr();
  const int values[] = {10000, 100000, 1000000, 250000, 50000};
  const double xs[] = {120, 190, 270, 350, 420}, ys[] = {250, 205, 180, 205, 250},
               sizes[] = {170, 190, 220, 190, 170};
  // The outer chips are painted first and the middle one last, so the largest, worth 1000000, lies
  // on top of its neighbours.
  const int order[] = {0, 4, 1, 3, 2};
  for (int k : order) {
    engine::Image chip = art::DrawChip(values[k]);
    const double s = sizes[k];
    cairo_arc(cr, xs[k], ys[k] + 12, s / 2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    PaintImage(cr, chip, xs[k] - s / 2, ys[k] - s / 2, s, s);
  }
  // A tag hanging from the top chip: the deal to find.
  cairo_save(cr);
  // The tag is drawn around its own origin and then turned by -0.22, about 13 degrees
  // counterclockwise, because y points down here.
  cairo_translate(cr, 395, 360);
  cairo_rotate(cr, -0.22);
  cairo_move_to(cr, -70, -40);
  cairo_line_to(cr, 50, -40);
  cairo_line_to(cr, 90, 0);
  cairo_line_to(cr, 50, 40);
  cairo_line_to(cr, -70, 40);
  cairo_close_path(cr);
  art::FillMetal(cr, -40, 40, kGold);
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.05, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The dark dot near the pointed end is the tag's hole.
  cairo_arc(cr, 52, 0, 9, 0, 2 * M_PI);
  art::SetRgb(cr, kInk);
  cairo_fill(cr);
  // The angle of -pi / 2 puts the star's first point straight up, as for the other five-pointed
  // stars here.
  art::Star(cr, -12, 0, 30, 13, 5, -M_PI / 2);
  art::SetRgb(cr, Hex(0x7a1c2c));
  cairo_fill(cr);
  cairo_restore(cr);
  return canvas.Finish();
}

// Page 1: an ace and a king fanned, as a blackjack is dealt.
engine::Image DrawCardFan() {
  art::Canvas canvas(540, 480);
  cairo_t* cr = canvas.cr();
  struct Dealt {
    int rank, suit;
    double angle, x;
  } cards[] = {{13, art::kHearts, -0.22, 200}, {1, art::kSpades, 0.2, 340}};
  // The king is painted first, leaning left, and the ace over it, leaning right. Each card saves
  // and restores the context, or the second would be turned and shifted by the first one's amounts
  // as well.
  for (const Dealt& d : cards) {
    engine::Image face = art::DrawCard(1, d.rank, d.suit);
    // The height follows from the card's own proportions, so the face is not stretched.
    const double cw = 250, ch = 250.0 * art::kCardHeight / art::kCardWidth;
    cairo_save(cr);
    cairo_translate(cr, d.x, 250);
    cairo_rotate(cr, d.angle);
    art::RoundedRect(cr, -cw / 2 + 8, -ch / 2 + 12, cw, ch, 16);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    PaintImage(cr, face, -cw / 2, -ch / 2, cw, ch);
    cairo_restore(cr);
  }
  return canvas.Finish();
}

// Page 1's badge: a lightning bolt on a gold coin - play at once.
engine::Image DrawBolt() {
  art::Canvas canvas(170, 170);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, 85, 88, 74, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  cairo_arc(cr, 85, 82, 74, 0, 2 * M_PI);
  art::FillMetal(cr, 8, 156, kGold);
  // Drops the gold disc that FillMetal left, or the red fill would cover the whole coin and not
  // just its inner 60 px.
  cairo_new_path(cr);
  cairo_arc(cr, 85, 82, 60, 0, 2 * M_PI);
  art::SetVertical(cr, 22, 142, Hex(0xb32030), Hex(0x5c0a14));
  cairo_fill(cr);
  cairo_move_to(cr, 98, 30);
  cairo_line_to(cr, 58, 92);
  cairo_line_to(cr, 84, 92);
  cairo_line_to(cr, 70, 138);
  cairo_line_to(cr, 114, 70);
  cairo_line_to(cr, 88, 70);
  cairo_close_path(cr);
  // Here the kept path is wanted: the stroke below outlines the same bolt.
  art::FillMetal(cr, 30, 138, Hex(0xffe08a));
  cairo_set_source_rgba(cr, 0.35, 0.2, 0.02, 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return canvas.Finish();
}

// Part of a table's felt: the printed arcs and the bet spot, as seen from the dealer.
void PaintFelt(cairo_t* cr, int background, double x, double y, double w, double h) {
  // With no picture for this background the area is left as the caller painted it.
  engine::Image felt = art::DrawTableBackground(background);
  if (felt.empty()) return;
  // The band of the picture from above the printed arcs to the rail.
  const double top = 520, bottom = 1480;
  // The picture is scaled by width alone, and the band is centred in the height. For a picture
  // 1080 wide shown at 632, the scale is 0.585 and the band 562 high; in a height of 640 that
  // leaves 39 px above and below, which the neighbouring parts of the picture fill.
  const double scale = w / art::NominalWidth(felt);
  const double shown = (bottom - top) * scale;
  cairo_save(cr);
  // The picture is taller than the area it is meant for; the clip keeps the rest of it off the
  // card.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_surface_t* s = art::WrapImage(felt);
  cairo_translate(cr, x, y + (h - shown) / 2 - top * scale);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// Page 2's small felts: three tables of the strip.
engine::Image DrawPageFelt(int part) {
  // `part` is 0 to 2 and picks the background from this list.
  static constexpr int kBackgrounds[3] = {5, 3, 6};
  art::Canvas canvas(300, 420);
  cairo_t* cr = canvas.cr();
  SoftShadow(cr, 14, 10, 272, 392, 30, 10);
  art::RoundedRect(cr, 14, 10, 272, 392, 30);
  cairo_save(cr);
  cairo_clip(cr);
  engine::Image thumb = art::DrawTableThumbnail(kBackgrounds[part]);
  // Painted from -26 to 326, 40 px beyond the felt on each side, so the clip crops the thumbnail's
  // sides.
  PaintImage(cr, thumb, 14 - 40, 10, 352, 392 * 1.0);
  cairo_restore(cr);
  art::RoundedRect(cr, 14, 10, 272, 392, 30);
  // A second outline 8 px inside the first, so that the even-odd fill leaves a narrow gold border.
  art::RoundedRect(cr, 22, 18, 256, 376, 24);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  art::FillMetal(cr, 10, 402, kGold);
  return canvas.Finish();
}

// The number on a chip, a little longer where there is room: "100K", "1M".
std::string StakeLabel(int value) { return art::ChipLabel(value); }

// `item` is an index into kThemedTables, 0 to 5, not checked here. The table's theme picks the
// felt, its bets give the chips and the range, and its number the stars.
engine::Image DrawTableCard(int item) {
  const game::ThemedTable& table = game::kThemedTables[std::size_t(item)];
  art::Canvas canvas(kTableW, kTableH);
  cairo_t* cr = canvas.cr();
  const double w = kTableW, h = kTableH, rim = 14;
  // The felt fills the upper part; a dark plate holds the stakes below it.
  const double feltH = 640;
  art::RoundedRect(cr, 0, 0, w, h, kTableRadius);
  art::SetVertical(cr, 0, h, Hex(0x24151c), Hex(0x0b0608));
  cairo_fill(cr);
  cairo_save(cr);
  // The clip lies just inside the rim, so the felt's square corners cannot stick out past the
  // rounded ones.
  art::RoundedRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, kTableRadius - rim);
  cairo_clip(cr);
  PaintFelt(cr, table.theme, rim, rim, w - 2 * rim, feltH);
  // A shadow where the felt meets the plate, and the plate's gold line.
  cairo_pattern_t* fold = cairo_pattern_create_linear(0, rim + feltH - 80, 0, rim + feltH);
  cairo_pattern_add_color_stop_rgba(fold, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(fold, 1, 0, 0, 0, 0.55);
  cairo_set_source(cr, fold);
  cairo_pattern_destroy(fold);
  cairo_rectangle(cr, 0, rim + feltH - 80, w, 80);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, rim, rim + feltH, w - 2 * rim, 5);
  art::FillMetal(cr, rim + feltH, rim + feltH + 5, kGold);
  cairo_new_path(cr);

  // The table's four chips, on the felt as on a rack.
  const double chip = 128, gap = 16, row = rim + feltH - chip / 2 - 34;
  // Centre of the first chip. Four chips and three gaps are 560 wide, so the row starts at 50 and
  // the centres are 114, 258, 402 and 546. The chips end 34 px above the fold.
  const double x0 = w / 2 - (4 * chip + 3 * gap) / 2 + chip / 2;
  for (int c = 0; c < 4; ++c) {
    const double cx = x0 + c * (chip + gap);
    cairo_arc(cr, cx + 3, row + 9, chip / 2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    PaintImage(cr, art::DrawChip(table.bets[std::size_t(c)]), cx - chip / 2, row - chip / 2, chip, chip);
  }

  // The stakes, smallest to largest, and the table's rank in stars.
  const double plateTop = rim + feltH + 5;
  // Takes the first and the last bet as the smallest and the largest, so the table's bets have to
  // be in rising order.
  const std::string range = StakeLabel(table.bets[0]) + " \u2013 " + StakeLabel(table.bets[3]);
  art::Font big{"DejaVu Serif", true, 96, 1.0};
  // The dark copy, shifted by (2, 4), goes under the gold text as its shadow.
  art::CenteredTextPath(cr, range, big, w / 2 + 2, plateTop + 128 + 4, w - 90);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_fill(cr);
  art::CenteredTextPath(cr, range, big, w / 2, plateTop + 128, w - 90);
  art::FillMetal(cr, plateTop + 80, plateTop + 176, kGold);
  cairo_set_source_rgba(cr, 0.25, 0.15, 0.03, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const int stars = table.tableNumber;
  // Centres the row for any number of stars: three stand at 266, 330 and 394, two at 298 and 362.
  // The loop draws six at most.
  const double starR = 26, step = 64, sx = w / 2 - (stars - 1) * step / 2;
  for (int s = 0; s < 6; ++s) {
    if (s >= stars) break;
    art::Star(cr, sx + s * step, plateTop + 248, starR, starR * 0.45, 5, -M_PI / 2);
    art::FillMetal(cr, plateTop + 222, plateTop + 274, Hex(0xf2c66d));
    cairo_set_source_rgba(cr, 0.3, 0.18, 0.03, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Drawn last, with the same rim width as the clip, to cover the seam between felt, plate and
  // edge.
  GoldFrame(cr, w, h, kTableRadius, rim);
  return canvas.Finish();
}

// As large as the table card, so it can be laid over it without moving it; everything but the
// gloss and two glints is clear.
engine::Image DrawTableShine() {
  art::Canvas canvas(kTableW, kTableH);
  cairo_t* cr = canvas.cr();
  art::RoundedRect(cr, 18, 18, kTableW - 36, 300, kTableRadius - 18);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 18, 0, 318);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gloss);
  cairo_pattern_destroy(gloss);
  cairo_fill(cr);
  Glint(cr, 560, 70, 30, 0.85);
  Glint(cr, 90, 600, 18, 0.6);
  return canvas.Finish();
}

// Both lamps have the same size and the bulb in the same place, so swapping one picture for the
// other does not move the light. Only the lit one has the glow, which is clear by the canvas edge.
engine::Image DrawLamp(bool on) {
  art::Canvas canvas(64, 64);
  cairo_t* cr = canvas.cr();
  if (on) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(32, 32, 6, 32, 32, 32);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.4, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_paint(cr);
  }
  cairo_arc(cr, 32, 32, 15, 0, 2 * M_PI);
  // The inner circle is moved up and to the left, which gives the bulb its highlight.
  cairo_pattern_t* bulb = cairo_pattern_create_radial(27, 26, 1, 32, 32, 16);
  if (on) {
    cairo_pattern_add_color_stop_rgb(bulb, 0, 1, 1, 0.92);
    cairo_pattern_add_color_stop_rgb(bulb, 0.5, 1, 0.86, 0.42);
    cairo_pattern_add_color_stop_rgb(bulb, 1, 0.85, 0.55, 0.12);
  } else {
    cairo_pattern_add_color_stop_rgb(bulb, 0, 0.45, 0.36, 0.25);
    cairo_pattern_add_color_stop_rgb(bulb, 1, 0.16, 0.11, 0.07);
  }
  cairo_set_source(cr, bulb);
  cairo_pattern_destroy(bulb);
  // The disc stays in the path so that the stroke can draw its rim.
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.55, 0.4, 0.15, 1);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return canvas.Finish();
}

engine::Image DrawAvatarRing() {
  art::Canvas canvas(180, 180);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, 90, 90, 86, 0, 2 * M_PI);
  // The inner circle runs the other way round, so the default winding rule leaves it as a hole.
  // The avatar shows through these 72 px of radius.
  cairo_arc_negative(cr, 90, 90, 72, 2 * M_PI, 0);
  art::FillMetal(cr, 4, 176, kGold);
  cairo_new_path(cr);
  cairo_arc(cr, 90, 90, 72, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.2, 0.12, 0.02, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 16; ++i) {
    // Sixteen studs, 22.5 degrees apart, at radius 79, the middle of the metal between 72 and 86.
    double a = i * M_PI / 8;
    cairo_arc(cr, 90 + std::cos(a) * 79, 90 + std::sin(a) * 79, 2.6, 0, 2 * M_PI);
    art::SetRgb(cr, Hex(0x6b4a14));
    cairo_fill(cr);
  }
  return canvas.Finish();
}

// A twelve-pointed gold star with its shadow 4 px lower and a dark red disc in it. The disc is
// left blank, with room for a number.
engine::Image DrawLevelBadge() {
  art::Canvas canvas(104, 104);
  cairo_t* cr = canvas.cr();
  art::Star(cr, 52, 55, 50, 40, 12, 0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  art::Star(cr, 52, 51, 50, 40, 12, 0);
  art::FillMetal(cr, 1, 101, kGold);
  cairo_new_path(cr);
  cairo_arc(cr, 52, 51, 34, 0, 2 * M_PI);
  art::SetVertical(cr, 17, 85, Hex(0x7c1426), Hex(0x3a0710));
  cairo_fill_preserve(cr);
  art::SetRgb(cr, kDeepGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return canvas.Finish();
}

// A round dark button with a gold edge; `icon` draws the symbol in it.
template <class Icon>
engine::Image RoundIconButton(Icon icon) {
  // `icon` only lays a path; the fill happens here. The path is empty when it is called, because
  // the stroke before it has used up the edge. Icons should stay between 25 and 95 down, the range
  // the metal's shading covers.
  art::Canvas canvas(120, 120);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, 60, 63, 55, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  cairo_arc(cr, 60, 60, 55, 0, 2 * M_PI);
  art::SetVertical(cr, 5, 115, Hex(0x2a1a22), Hex(0x0d0709));
  cairo_fill_preserve(cr);
  art::SetRgb(cr, kGold);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  icon(cr);
  art::FillMetal(cr, 25, 95, Hex(0xf4dc9a));
  return canvas.Finish();
}

// Sixteen arcs of 22.5 degrees, in turn at radius 36 and 28. cairo_arc draws a line from the last
// point to its own start, and these lines form the sides of the eight teeth.
void GearPath(cairo_t* cr) {
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
    const double r = (i % 2 == 0) ? 36 : 28;
    if (i == 0) cairo_move_to(cr, 60 + std::cos(a0) * r, 60 + std::sin(a0) * r);
    cairo_arc(cr, 60, 60, r, a0, a1);
  }
  cairo_close_path(cr);
  // Starts the hole apart from the outline; otherwise a line would join the two. Running backwards
  // makes it a hole under the winding rule.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 60, 60, 12, 2 * M_PI, 0);
  cairo_close_path(cr);
}

// An arrow to the left with its tip at (30, 60), the same above and below y = 60, so it sits level
// in the round button.
void BackArrowPath(cairo_t* cr) {
  cairo_move_to(cr, 30, 60);
  cairo_line_to(cr, 58, 32);
  cairo_line_to(cr, 58, 49);
  cairo_line_to(cr, 90, 49);
  cairo_line_to(cr, 90, 71);
  cairo_line_to(cr, 58, 71);
  cairo_line_to(cr, 58, 88);
  cairo_close_path(cr);
}

// An empty plate for the menu's tiles: shadow, dark ground, gold edge, and a gloss that fades out
// at 106 px.
engine::Image DrawTile() {
  art::Canvas canvas(340, 250);
  cairo_t* cr = canvas.cr();
  SoftShadow(cr, 8, 6, 324, 234, 34, 6);
  art::RoundedRect(cr, 8, 6, 324, 234, 34);
  art::SetVertical(cr, 6, 240, Hex(0x2b1a24), Hex(0x0e080b));
  cairo_fill(cr);
  art::RoundedRect(cr, 8, 6, 324, 234, 34);
  art::SetRgb(cr, kGold);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  art::RoundedRect(cr, 18, 16, 304, 90, 26);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 16, 0, 106);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gloss);
  cairo_pattern_destroy(gloss);
  cairo_fill(cr);
  return canvas.Finish();
}

engine::Image DrawWheelIcon() {
  art::Canvas canvas(170, 170);
  cairo_t* cr = canvas.cr();
  const double cx = 85, cy = 90, r = 70;
  const Rgb segments[] = {Hex(0xc8283a), Hex(0x1f1f26), Hex(0x2f6fd0), Hex(0x1f1f26),
                          Hex(0x2e9d4a), Hex(0x1f1f26), Hex(0xe08a1e), Hex(0x1f1f26)};
  cairo_arc(cr, cx, cy + 4, r + 8, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    // The turn of -pi / 8 puts the middle of a segment, not a border, on each main direction.
    // Segment 6 is centred at 270 degrees, which is the top with y pointing down, so it lies right
    // under the pointer.
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, i * M_PI / 4 - M_PI / 8, (i + 1) * M_PI / 4 - M_PI / 8);
    cairo_close_path(cr);
    art::SetRgb(cr, segments[i]);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r + 7, 0, 2 * M_PI);
  cairo_arc_negative(cr, cx, cy, r, 2 * M_PI, 0);
  art::FillMetal(cr, cy - r - 7, cy + r + 7, kGold);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // The same angles as the segment borders, so each stud marks where two colours meet.
    double a = i * M_PI / 4 - M_PI / 8;
    cairo_arc(cr, cx + std::cos(a) * (r + 3.5), cy + std::sin(a) * (r + 3.5), 3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 0.95, 0.8);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, 18, 0, 2 * M_PI);
  art::FillMetal(cr, cy - 18, cy + 18, kGold);
  cairo_new_path(cr);
  // The pointer at the top.
  cairo_move_to(cr, cx - 14, 6);
  cairo_line_to(cr, cx + 14, 6);
  cairo_line_to(cr, cx, 34);
  cairo_close_path(cr);
  art::FillMetal(cr, 6, 34, Hex(0xffe08a));
  return canvas.Finish();
}

// A screen with a play triangle and a foot. The shadow is the same shape moved by (2, 4).
engine::Image DrawWatchIcon() {
  art::Canvas canvas(170, 130);
  cairo_t* cr = canvas.cr();
  art::RoundedRect(cr, 12, 12, 146, 100, 16);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  art::RoundedRect(cr, 10, 8, 146, 100, 16);
  art::FillMetal(cr, 8, 108, kGold);
  cairo_new_path(cr);
  art::RoundedRect(cr, 20, 18, 126, 80, 10);
  art::SetVertical(cr, 18, 98, Hex(0x23324a), Hex(0x0b111c));
  cairo_fill(cr);
  cairo_move_to(cr, 70, 36);
  cairo_line_to(cr, 104, 58);
  cairo_line_to(cr, 70, 80);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 0.97, 0.9);
  cairo_fill(cr);
  cairo_rectangle(cr, 60, 110, 50, 10);
  art::FillMetal(cr, 108, 122, kGold);
  return canvas.Finish();
}

engine::Image DrawRateStars() {
  art::Canvas canvas(440, 90);
  cairo_t* cr = canvas.cr();
  for (int i = 0; i < 5; ++i) {
    // Centres at 48, 134, 220, 306 and 392; with a radius of 40 the row runs from 8 to 432 and
    // just fits the canvas.
    const double cx = 48 + i * 86, cy = 46;
    art::Star(cr, cx, cy + 3, 40, 17, 5, -M_PI / 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    art::Star(cr, cx, cy, 40, 17, 5, -M_PI / 2);
    art::FillMetal(cr, cy - 40, cy + 36, Hex(0xf2c66d));
    cairo_set_source_rgba(cr, 0.3, 0.18, 0.03, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  return canvas.Finish();
}

// A chip with no value on it, for amounts written beside it.
engine::Image DrawChipIcon() {
  art::Canvas canvas(64, 64);
  cairo_t* cr = canvas.cr();
  const double c = 32, r = 29;
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  art::SetRgb(cr, Hex(0xb8202e));
  cairo_fill(cr);
  // Six light wedges from the middle, each about 21 degrees wide. The darker disc painted next
  // hides their inner parts, so only the marks on the edge remain.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, r, a - 0.18, a + 0.18);
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 0.97, 0.95, 0.9);
  cairo_fill(cr);
  cairo_arc(cr, c, c, 19, 0, 2 * M_PI);
  art::SetRgb(cr, Hex(0x8e1622));
  cairo_fill(cr);
  art::Star(cr, c, c + 1, 12, 5, 5, -M_PI / 2);
  art::FillMetal(cr, c - 12, c + 12, kGold);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.3, 0.05, 0.08, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return canvas.Finish();
}

}  // namespace

// The one place where these numbered names are put together. Registering and looking up must both
// go through these functions to agree.
std::string PageCardPath(int page) { return "Textures/Menu/PageCard" + std::to_string(page); }
std::string PageFeltPath(int part) { return "Textures/Menu/PageFelt" + std::to_string(part); }
std::string TableCardPath(int item) { return "Textures/Menu/TableCard" + std::to_string(item); }

// The backdrop stands for the whole set: if it is registered, all the rest is taken to be, and a
// second call does nothing. It is also the first to be added.
void RegisterMenuArt(engine::Resources& resources) {
  if (resources.HasSprite(kBackdropPath)) return;
  // The faces paint the same pictures: kept by path.
  auto draws = std::make_shared<std::unordered_map<std::string, std::function<engine::Image()>>>();
  auto add = [&](const std::string& path, std::function<engine::Image()> draw) {
    (*draws)[path] = draw;
    // The table takes its copy in the line above, before the move; the other way round it would
    // keep an empty function.
    resources.RegisterSprite(path, std::move(draw), 1.0f);
  };
  add(kBackdropPath, DrawBackdrop);
  add(kTopBarPath, DrawTopBar);
  // The number is captured by value, since the function may run after the loop has moved on.
  for (int p = 0; p < 3; ++p) add(PageCardPath(p), [p] { return DrawPageCard(p); });
  for (int p = 0; p < 3; ++p) add(PageFeltPath(p), [p] { return DrawPageFelt(p); });
  for (int t = 0; t < 6; ++t) add(TableCardPath(t), [t] { return DrawTableCard(t); });
  add(kCardShadePath, [] { return DrawShade(kCardW, kCardH, kCardRadius); });
  add(kTableShadePath, [] { return DrawShade(kTableW, kTableH, kTableRadius); });
  add(kCardShadowPath, DrawCardShadow);
  add(kSparklesPath, DrawSparkles);
  add(kChipFanPath, DrawChipFan);
  add(kCardFanPath, DrawCardFan);
  add(kBoltPath, DrawBolt);
  add(kTableShinePath, DrawTableShine);
  add(kLampOffPath, [] { return DrawLamp(false); });
  add(kLampOnPath, [] { return DrawLamp(true); });
  add(kAvatarRingPath, DrawAvatarRing);
  add(kLevelBadgePath, DrawLevelBadge);
  add(kGearButtonPath, [] { return RoundIconButton(GearPath); });
  add(kBackButtonPath, [] { return RoundIconButton(BackArrowPath); });
  add(kTilePath, DrawTile);
  add(kWheelIconPath, DrawWheelIcon);
  add(kWatchIconPath, DrawWatchIcon);
  add(kRateStarsPath, DrawRateStars);
  add(kChipIconPath, DrawChipIcon);
  // The lambda shares ownership of the table, which therefore lives on after this function
  // returns. Each call draws the picture anew, and at() throws for a path that was not added
  // above.
  RegisterFaces(resources, [draws](const std::string& path) { return draws->at(path)(); });
}

std::vector<std::string> MenuArtPaths() {
  // The layers of the faces are made with them. The faces and the backdrop,
  // the largest, come first: a load lasts as long as its last picture.
  std::vector<std::string> paths;
  // Six table faces and three page faces, then fifteen single pictures, 24 paths in all. A new
  // picture that is not a layer of a face belongs here as well as in RegisterMenuArt.
  for (int t = 0; t < 6; ++t) paths.push_back(TableFacePath(t));
  for (int p = 0; p < 3; ++p) paths.push_back(PageFacePath(p));
  for (const char* path : {kBackdropPath, kTopBarPath, kCardShadePath, kTableShadePath, kLampOffPath,
                           kLampOnPath, kAvatarRingPath, kLevelBadgePath, kGearButtonPath, kBackButtonPath,
                           kTilePath, kWheelIconPath, kWatchIconPath, kRateStarsPath, kChipIconPath})
    paths.emplace_back(path);
  return paths;
}

}  // namespace content::menu
