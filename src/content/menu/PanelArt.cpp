// The panels' own pictures and the focus strip they stand on.
#include <cmath>

#include "content/art/Canvas.h"
#include "content/art/PlateArt.h"
#include "content/kit/Elements.h"
#include "content/kit/Widgets.h"
#include "content/menu/PanelParts.h"
#include "engine/ui/Ui.h"

namespace content::menu {
namespace {

constexpr double kTau = 6.283185307179586;

// One third of the veil over a design: a rounded dark card cut in three
// bands, so that its three parts cover it once each.
engine::Image DrawVeilPart(int part) {
  const int w = int(kVeilSize[0]), h = int(kVeilSize[1]);
  const double band = h / 3.0;
  art::Canvas canvas(w, int(std::ceil(band)));
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, 0, -band * part);
  art::RoundedRect(cr, 2, 2, w - 4, h - 4, 30);
  art::SetRgb(cr, {0.02, 0.03, 0.04});
  cairo_fill(cr);
  return canvas.Finish();
}

engine::Image DrawSwitchTrack() {
  art::Canvas canvas(220, 84);
  cairo_t* cr = canvas.cr();
  art::RoundedRect(cr, 2, 2, 216, 80, 40);
  art::SetVertical(cr, 2, 82, art::Hex(0x0B2416), art::Hex(0x153A25));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  art::SetRgb(cr, art::Hex(0xD9A441));
  cairo_stroke(cr);
  return canvas.Finish();
}

engine::Image DrawSwitchKnob() {
  art::Canvas canvas(84, 84);
  cairo_t* cr = canvas.cr();
  art::Ellipse(cr, 42, 45, 36, 36);
  art::SetRgb(cr, {0, 0, 0}, 0.4);
  cairo_fill(cr);
  art::Ellipse(cr, 42, 41, 35, 35);
  art::FillMetal(cr, 6, 76, art::Hex(0xE8B44C));
  cairo_new_path(cr);
  art::Ellipse(cr, 42, 41, 24, 24);
  art::SetRgb(cr, {1, 1, 1}, 0.18);
  cairo_fill(cr);
  return canvas.Finish();
}

engine::Image DrawAvatarRing() {
  art::Canvas canvas(300, 300);
  cairo_t* cr = canvas.cr();
  art::Ellipse(cr, 150, 156, 146, 146);
  art::SetRgb(cr, {0, 0, 0}, 0.35);
  cairo_fill(cr);
  art::Ellipse(cr, 150, 150, 146, 146);
  art::FillMetal(cr, 4, 296, art::Hex(0xD9A441));
  cairo_new_path(cr);
  art::Ellipse(cr, 150, 150, 130, 130);
  art::SetRgb(cr, art::Hex(0x0B2416));
  cairo_fill(cr);
  return canvas.Finish();
}

engine::Image DrawAvatarShade() {
  art::Canvas canvas(300, 300);
  cairo_t* cr = canvas.cr();
  art::Ellipse(cr, 150, 150, 147, 147);
  art::SetRgb(cr, {0.02, 0.03, 0.04});
  cairo_fill(cr);
  return canvas.Finish();
}

// A soft warm pool of light under the chosen item.
engine::Image DrawStripLight() {
  art::Canvas canvas(400, 400);
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(200, 200, 0, 200, 200, 200);
  art::AddStop(p, 0.0, art::Hex(0xFFE3A0), 0.55);
  art::AddStop(p, 0.5, art::Hex(0xF2C66D), 0.22);
  art::AddStop(p, 1.0, art::Hex(0xF2C66D), 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 200, 200, 200, 0, kTau);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  return canvas.Finish();
}

}  // namespace

void RegisterPanelArt(engine::Resources& resources) {
  for (int part = 0; part < 3; ++part)
    resources.RegisterSprite(kVeilPartPath[part], [part] { return DrawVeilPart(part); });
  resources.RegisterSprite(kSwitchTrackPath, DrawSwitchTrack);
  resources.RegisterSprite(kSwitchKnobPath, DrawSwitchKnob);
  resources.RegisterSprite(kAvatarRingPath, DrawAvatarRing);
  resources.RegisterSprite(kAvatarShadePath, DrawAvatarShade);
  resources.RegisterSprite(kStripLightPath, DrawStripLight);
}

FocusStrip MakeFocusStrip(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vec2 at, engine::Vec2 size, int items, float distance) {
  FocusStrip strip;
  const float light = std::min(size.y * 1.25f, size.x);
  kit::Picture(world, name + "Light", parent, at, {light, light}, kStripLightPath);
  strip.view = kit::UiObject(world, name, parent, at, size);
  // Clear, but it takes the drag anywhere in the strip.
  strip.view->AddComponent<engine::UiImage>()->color = {0, 0, 0, 0};
  strip.view->AddComponent<engine::RectMask>();
  // Item i is in the middle at content x = -i * distance: the content reaches
  // half a view to the left of the first item and to the right of the last.
  const float width = size.x + distance * float(std::max(items - 1, 0));
  strip.content = world.CreateObject("Content", strip.view);
  strip.content->AddComponent<engine::RectTransform>(engine::Vec2{width, size.y},
                                                     engine::Vec2{size.x * 0.5f / width, 0.5f});
  strip.content->localPosition = {-distance, 0, 0};
  auto* scroll = strip.view->AddComponent<engine::ScrollView>();
  scroll->content = strip.content->ref();
  scroll->inertia = false;  // the picker glides by itself
  return strip;
}

game::ui::HorizontalScrollSnap* StartPicker(const FocusStrip& strip,
                                            game::ui::HorizontalScrollSnap::ScrollTypeEnum type,
                                            float distance, int start) {
  // Set before it wakes: components wake once the scene being built is whole.
  auto* snap = strip.view->AddComponent<game::ui::HorizontalScrollSnap>();
  snap->ScrollType = type;
  snap->ItemDistance = distance;
  snap->StartingScreen = start;
  return snap;
}

}  // namespace content::menu
