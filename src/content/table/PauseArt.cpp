/*
 * Draws the options panel's pictures with Cairo and hands them to the resource store by path. Each
 * picture function makes its own canvas, paints on that canvas's context and returns the finished
 * image. RegisterPauseArt ties the sprite paths to these functions, and PauseArtPaths lists the
 * same paths. The settings icons share one route: Icon sets a gold gradient as the source and then
 * calls the function that draws the chosen shape. SettingIconPath names an icon both here and in
 * the rows that show it, so the two agree.
 */
#include "content/table/PauseArt.h"

#include <cairo.h>

#include <cmath>

#include "content/art/Canvas.h"

namespace content::table {
namespace {

using art::Hex;
using art::Rgb;

const Rgb kGoldEdge = Hex(0xdcb75e);
const Rgb kGoldLight = Hex(0xf6dc9a);

// The panel: a deep plate with a double gold edge and a soft light at the top.
engine::Image Plate() {
  const int w = kPausePlateWidth, h = kPausePlateHeight;
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  art::RoundedRect(cr, 4, 4, w - 8, h - 8, 44);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.13, 0.09, 0.11, 0.97);
  cairo_pattern_add_color_stop_rgba(fill, 0.5, 0.07, 0.05, 0.07, 0.97);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.04, 0.03, 0.04, 0.97);
  cairo_set_source(cr, fill);
  // Cairo's source keeps its own reference to the pattern, so ours can be dropped as soon as it is
  // set.
  cairo_pattern_destroy(fill);
  // The path must survive the fill, because the gold edge is stroked along the same outline. A
  // plain cairo_fill would clear it.
  cairo_fill_preserve(cr);
  art::SetRgb(cr, kGoldEdge);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  art::RoundedRect(cr, 18, 18, w - 36, h - 36, 32);
  art::SetRgb(cr, kGoldEdge, 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The light over the title.
  cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, 40, 10, w / 2.0, 40, w * 0.55);
  // Both stops have the same colour and only the opacity falls, from 0.16 to 0. The outer radius
  // is 940 * 0.55 = 517, so the light ends about 557 pixels down and leaves the rest of the plate
  // as it was.
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.95, 0.78, 0.42, 0.16);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.95, 0.78, 0.42, 0.0);
  art::RoundedRect(cr, 20, 20, w - 40, h - 40, 30);
  cairo_set_source(cr, glow);
  cairo_pattern_destroy(glow);
  cairo_fill(cr);
  // A gold rule under the title, fading at both ends.
  cairo_pattern_t* rule = cairo_pattern_create_linear(120, 0, w - 120, 0);
  // The gradient runs over the same span as the rectangle, x 120 to 820, so the rule is strongest
  // at 470, the plate's middle.
  cairo_pattern_add_color_stop_rgba(rule, 0, kGoldEdge.r, kGoldEdge.g, kGoldEdge.b, 0);
  cairo_pattern_add_color_stop_rgba(rule, 0.5, kGoldEdge.r, kGoldEdge.g, kGoldEdge.b, 0.9);
  cairo_pattern_add_color_stop_rgba(rule, 1, kGoldEdge.r, kGoldEdge.g, kGoldEdge.b, 0);
  cairo_rectangle(cr, 120, 196, w - 240, 2);
  cairo_set_source(cr, rule);
  cairo_pattern_destroy(rule);
  cairo_fill(cr);
  return canvas.Finish();
}

engine::Image SwitchTrack() {
  // With a scale of 1.4 the track is 196 x 84 pixels. The float 1.4f lies a hair below 1.4, so the
  // products fall just short of these numbers and ceil brings them up to exactly that size.
  const double s = kSwitchScale, w = 140 * s, h = 60 * s;
  art::Canvas canvas(int(std::ceil(w)), int(std::ceil(h)));
  cairo_t* cr = canvas.cr();
  // A corner radius of half the inner height turns both ends into half circles.
  art::RoundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.02, 0.02, 0.03, 0.95);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.12, 0.10, 0.12, 0.95);
  cairo_set_source(cr, fill);
  cairo_pattern_destroy(fill);
  cairo_fill_preserve(cr);
  art::SetRgb(cr, kGoldEdge, 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return canvas.Finish();
}

// A gold knob, like the rim of a chip.
engine::Image SwitchKnob() {
  // 48 * 1.4 is 67.2, so the canvas is 68 pixels wide while the circle is centred at 33.6 with
  // radius 31.6.
  const double s = kSwitchScale, d = 48 * s;
  art::Canvas canvas(int(std::ceil(d)), int(std::ceil(d)));
  cairo_t* cr = canvas.cr();
  const double c = d / 2, r = d / 2 - 2;
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  art::FillMetal(cr, c - r, c + r, kGoldEdge);
  // An arc added to a path with a current point is joined to it by a line, so the path is emptied
  // before the inner circle starts.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r * 0.62, 0, 2 * M_PI);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, c - r, 0, c + r);
  // Dark at the top and light at the bottom, so the face looks sunken inside a rim about 12 pixels
  // wide.
  art::AddStop(face, 0, Hex(0x8a6a2a));
  art::AddStop(face, 1, kGoldLight);
  cairo_set_source(cr, face);
  cairo_pattern_destroy(face);
  cairo_fill(cr);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.25, 0.17, 0.05, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return canvas.Finish();
}

engine::Image ThumbShade() {
  art::Canvas canvas(kThumbWidth, kThumbHeight);
  cairo_t* cr = canvas.cr();
  art::RoundedRect(cr, 0, 0, kThumbWidth, kThumbHeight, 8);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  return canvas.Finish();
}

// Around the thumbnail in the middle (drawn at 0.9 of its size).
engine::Image ThumbFrame() {
  // A thumbnail at 0.9 is 108 x 191.7. The line covers 0.5 to 4.5 pixels from the border, which
  // leaves a gap of 3.5 at the sides and about 5 above and below. Strip shows the frame at this
  // same size.
  const int w = 124, h = 211;
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  art::RoundedRect(cr, 2.5, 2.5, w - 5, h - 5, 11);
  art::SetRgb(cr, kGoldLight);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return canvas.Finish();
}

// The icon functions take their points as fractions of s and use the source that is already set,
// so they follow kIconSize without change.
void IconSound(cairo_t* cr, double s) {
  cairo_move_to(cr, 0.14 * s, 0.38 * s);
  cairo_line_to(cr, 0.30 * s, 0.38 * s);
  cairo_line_to(cr, 0.50 * s, 0.20 * s);
  cairo_line_to(cr, 0.50 * s, 0.80 * s);
  cairo_line_to(cr, 0.30 * s, 0.62 * s);
  cairo_line_to(cr, 0.14 * s, 0.62 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 0.06 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Filling and stroking both clear the path, so no line joins the speaker to the waves or one
  // wave to the other.
  for (double r : {0.14, 0.26}) {
    cairo_arc(cr, 0.52 * s, 0.5 * s, r * s, -0.9, 0.9);
    cairo_stroke(cr);
  }
}

void IconMusic(cairo_t* cr, double s) {
  art::Ellipse(cr, 0.30 * s, 0.74 * s, 0.12 * s, 0.09 * s);
  cairo_fill(cr);
  art::Ellipse(cr, 0.72 * s, 0.66 * s, 0.12 * s, 0.09 * s);
  cairo_fill(cr);
  cairo_set_line_width(cr, 0.06 * s);
  // One stroke goes up the left stem, along the beam and down the right stem; the filled shape
  // after it thickens the beam.
  cairo_move_to(cr, 0.40 * s, 0.74 * s);
  cairo_line_to(cr, 0.40 * s, 0.22 * s);
  cairo_line_to(cr, 0.82 * s, 0.14 * s);
  cairo_line_to(cr, 0.82 * s, 0.66 * s);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.40 * s, 0.22 * s);
  cairo_line_to(cr, 0.82 * s, 0.14 * s);
  cairo_line_to(cr, 0.82 * s, 0.26 * s);
  cairo_line_to(cr, 0.40 * s, 0.34 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void IconVibration(cairo_t* cr, double s) {
  cairo_set_line_width(cr, 0.06 * s);
  art::RoundedRect(cr, 0.34 * s, 0.16 * s, 0.32 * s, 0.68 * s, 0.06 * s);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0.45 * s, 0.72 * s, 0.10 * s, 0.04 * s);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double side : {-1.0, 1.0})
    for (double k : {0.0, 1.0}) {
      // The zigzags start 0.26 and 0.36 from the middle, at 0.76 and 0.86 on the right, clear of
      // the body's edge at 0.66. Multiplying by side mirrors them.
      const double x = 0.5 * s + side * (0.26 + 0.1 * k) * s;
      cairo_move_to(cr, x, 0.34 * s);
      cairo_line_to(cr, x + side * 0.04 * s, 0.42 * s);
      cairo_line_to(cr, x, 0.5 * s);
      cairo_line_to(cr, x + side * 0.04 * s, 0.58 * s);
      cairo_line_to(cr, x, 0.66 * s);
      cairo_stroke(cr);
    }
}

// A light bulb: the coach's good idea.
void IconCoach(cairo_t* cr, double s) {
  // The arc runs over the top from lower left to lower right, so the neck's right corner has to
  // come next or the outline would cross itself.
  cairo_arc(cr, 0.5 * s, 0.40 * s, 0.24 * s, M_PI * 0.78, M_PI * 2.22);
  cairo_line_to(cr, 0.62 * s, 0.72 * s);
  cairo_line_to(cr, 0.38 * s, 0.72 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0.38 * s, 0.76 * s, 0.24 * s, 0.05 * s);
  cairo_fill(cr);
  cairo_rectangle(cr, 0.41 * s, 0.84 * s, 0.18 * s, 0.05 * s);
  cairo_fill(cr);
  // Its shine, cut out of the glass.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_set_line_width(cr, 0.05 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 0.5 * s, 0.40 * s, 0.14 * s, M_PI * 1.05, M_PI * 1.45);
  cairo_stroke(cr);
  // Back to normal painting: under CLEAR any later drawing on this context would erase.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void IconFastMode(cairo_t* cr, double s) {
  cairo_move_to(cr, 0.58 * s, 0.08 * s);
  cairo_line_to(cr, 0.22 * s, 0.56 * s);
  cairo_line_to(cr, 0.48 * s, 0.56 * s);
  cairo_line_to(cr, 0.40 * s, 0.92 * s);
  cairo_line_to(cr, 0.78 * s, 0.42 * s);
  cairo_line_to(cr, 0.52 * s, 0.42 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
}

engine::Image Icon(SettingIcon icon) {
  art::Canvas canvas(kIconSize, kIconSize);
  cairo_t* cr = canvas.cr();
  const double s = kIconSize;
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 0, s);
  art::AddStop(gold, 0, kGoldLight);
  art::AddStop(gold, 1, kGoldEdge);
  // Set once for the whole icon, so the gradient spans its full height and does not start again in
  // each part.
  cairo_set_source(cr, gold);
  cairo_pattern_destroy(gold);
  switch (icon) {
    case SettingIcon::Sound:
      IconSound(cr, s);
      break;
    case SettingIcon::Music:
      IconMusic(cr, s);
      break;
    case SettingIcon::Vibration:
      IconVibration(cr, s);
      break;
    case SettingIcon::FastMode:
      IconFastMode(cr, s);
      break;
    case SettingIcon::Coach:
      IconCoach(cr, s);
      break;
  }
  return canvas.Finish();
}

// Both registration and the path list walk this array. A new icon needs an entry here and a case
// in Icon and in SettingIconPath.
constexpr SettingIcon kIcons[] = {SettingIcon::Sound, SettingIcon::Music, SettingIcon::Vibration,
                                  SettingIcon::FastMode, SettingIcon::Coach};

}  // namespace

std::string SettingIconPath(SettingIcon icon) {
  switch (icon) {
    case SettingIcon::Sound:
      return "Textures/UI/Pause/IconSound";
    case SettingIcon::Music:
      return "Textures/UI/Pause/IconMusic";
    case SettingIcon::Vibration:
      return "Textures/UI/Pause/IconVibration";
    case SettingIcon::FastMode:
      return "Textures/UI/Pause/IconFastMode";
    case SettingIcon::Coach:
      return "Textures/UI/Pause/IconCoach";
  }
  return {};
}

void RegisterPauseArt(engine::Resources& resources) {
  // The plate's path stands for the whole set, so building the panel again does not register
  // anything twice.
  if (resources.HasSprite(kPausePlatePath)) return;
  resources.RegisterSprite(kPausePlatePath, Plate, 1.0f);
  resources.RegisterSprite(kSwitchTrackPath, SwitchTrack, 1.0f);
  resources.RegisterSprite(kSwitchKnobPath, SwitchKnob, 1.0f);
  resources.RegisterSprite(kThumbShadePath, ThumbShade, 1.0f);
  resources.RegisterSprite(kThumbFramePath, ThumbFrame, 1.0f);
  // The icon is captured by value, so the function stays valid after the loop has ended.
  for (SettingIcon icon : kIcons)
    resources.RegisterSprite(
        SettingIconPath(icon), [icon] { return Icon(icon); }, 1.0f);
}

std::vector<std::string> PauseArtPaths() {
  // These five repeat the ones named in RegisterPauseArt by hand; a picture added there must be
  // added here too.
  std::vector<std::string> paths = {kPausePlatePath, kSwitchTrackPath, kSwitchKnobPath, kThumbShadePath,
                                    kThumbFramePath};
  for (SettingIcon icon : kIcons) paths.push_back(SettingIconPath(icon));
  return paths;
}

}  // namespace content::table
