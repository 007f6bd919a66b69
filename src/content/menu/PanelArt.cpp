// The panels' own pictures and the focus strip they stand on.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/PlateArt.h"
#include "content/kit/Elements.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/menu/PanelBoard.h"
#include "content/menu/PanelParts.h"
#include "content/menu/SettingsPanel.h"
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

engine::Image DrawStatsAvatarRing() {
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
// Drawn at the size it shows: stretched, it would be filtered again in
// every frame its strip moves over it.
engine::Image DrawStripLight(int size) {
  art::Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double c = size / 2.0;
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
  art::AddStop(p, 0.0, art::Hex(0xFFE3A0), 0.55);
  art::AddStop(p, 0.5, art::Hex(0xF2C66D), 0.22);
  art::AddStop(p, 1.0, art::Hex(0xF2C66D), 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, c, c, c, 0, kTau);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  return canvas.Finish();
}

// The menu's plate stretched over a panel's board, once: stretched as it is
// laid down, it would be filtered again under every strip that moves on it.
engine::Image DrawBoard(engine::Resources& resources) {
  const int w = int(kBoardSize[0]), h = int(kBoardSize[1]);
  art::Canvas canvas(w, h);
  const engine::ImagePtr plate = resources.LoadSprite(kit::kPanelPath)->image();
  if (!plate || plate->empty()) return canvas.Finish();
  cairo_t* cr = canvas.cr();
  cairo_surface_t* source = art::WrapImage(*plate);
  cairo_scale(cr, double(w) / plate->width, double(h) / plate->height);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_surface_destroy(source);
  return canvas.Finish();
}

}  // namespace

void RegisterPanelArt(engine::Resources& resources) {
  // Registered again, a picture already made (or being made) would be dropped.
  if (resources.HasSprite(kBoardPath)) return;
  resources.RegisterSprite(
      kBoardPath, [&resources] { return DrawBoard(resources); }, 1.0f);
  for (int part = 0; part < 3; ++part)
    resources.RegisterSprite(kVeilPartPath[part], [part] { return DrawVeilPart(part); });
  resources.RegisterSprite(kSwitchTrackPath, DrawSwitchTrack);
  resources.RegisterSprite(kSwitchKnobPath, DrawSwitchKnob);
  resources.RegisterSprite(kStatsAvatarRingPath, DrawStatsAvatarRing);
  resources.RegisterSprite(kAvatarShadePath, DrawAvatarShade);
  RegisterDesignFaces(resources);
}

std::vector<std::string> PanelArtPaths() {
  std::vector<std::string> paths = {kBoardPath, kSwitchTrackPath, kSwitchKnobPath, kStatsAvatarRingPath,
                                    kAvatarShadePath};
  for (const char* veil : kVeilPartPath) paths.emplace_back(veil);
  return paths;
}

void AddPanelBoard(engine::World& world, engine::GameObject* panel, engine::Vec2 at) {
  RegisterPanelArt(world.resources);
  kit::Picture(world, "Board", panel, at, {kBoardSize[0], kBoardSize[1]}, kBoardPath);
}

FocusStrip MakeFocusStrip(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vec2 at, engine::Vec2 size, int items, float distance) {
  FocusStrip strip;
  const int light = int(std::lround(std::min(size.y * 1.25f, size.x)));
  const std::string lightPath = kStripLightPath + std::string("/") + std::to_string(light);
  if (!world.resources.HasSprite(lightPath))
    world.resources.RegisterSprite(lightPath, [light] { return DrawStripLight(light); });
  kit::Picture(world, name + "Light", parent, at, {float(light), float(light)}, lightPath);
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
