#include "content/menu/MenuAmbience.h"

#include "content/art/Canvas.h"
#include "content/kit/Widgets.h"
#include "game/widgets/ambient/RandomLight.h"

namespace content::menu {
namespace {

constexpr int kHaloSize = 128;
// Drawn in its warm colour and pulsed by its alpha alone: a picture tinted
// another colour in every frame would be tinted again in every frame.
constexpr art::Rgb kWarm{1.0, 0.86, 0.5};
constexpr engine::Color kShown{1, 1, 1, 0.6f};

// A soft ring of light, clear where the lamp's own glow is.
engine::Image DrawLampHalo() {
  art::Canvas canvas(kHaloSize, kHaloSize);
  cairo_t* cr = canvas.cr();
  const double c = kHaloSize / 2.0;
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
  art::AddStop(p, 0.0, kWarm, 0.0);
  art::AddStop(p, 0.3, kWarm, 0.55);
  art::AddStop(p, 0.55, kWarm, 0.3);
  art::AddStop(p, 1.0, kWarm, 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, c, c, c, 0, 6.2831853);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  return canvas.Finish();
}

}  // namespace

void AddLampHalo(engine::World& world, engine::GameObject* lamp) {
  if (!world.resources.HasSprite(kLampHaloPath))
    world.resources.RegisterSprite(kLampHaloPath, DrawLampHalo, 1.0f);
  auto* halo =
      kit::Picture(world, "Halo", lamp, {0, 0}, {float(kHaloSize), float(kHaloSize)}, kLampHaloPath, kShown);
  halo->gameObject()->AddComponent<game::RandomLight>();
}

}  // namespace content::menu
