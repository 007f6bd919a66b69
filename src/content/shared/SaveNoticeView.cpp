/*
 * Builds a hidden band with an empty label on a canvas of its own, then hands both to the
 * SaveNotice component that works them.
 */
#include "content/shared/SaveNoticeView.h"

#include "content/kit/Elements.h"
#include "game/services/SaveNotice.h"

namespace content {
namespace {

// Above every scene's own canvases.
constexpr int kNoticeCanvasOrder = 1000;
// The canvas reaches 960 pixels up from its centre; a band 130 high centred at 820 covers 755 to
// 885, leaving 75 clear above it.
constexpr engine::Vec2 kBandPosition{0.0f, 820.0f};  // canvas pixels from the centre
constexpr engine::Vec2 kBandSize{1000.0f, 130.0f};

}  // namespace

void AddSaveNotice(engine::World& world, engine::GameObject* profileObject) {
  auto* canvas = world.CreateObject("SaveNotice", profileObject);
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kNoticeCanvasOrder;
  canvas->AddComponent<engine::RectTransform>(engine::Vec2{1080, 1920});

  auto* band = kit::UiPicture(world, "SaveNoticeBand", canvas, kBandPosition, kBandSize, engine::Sprite{},
                         engine::Color{0.08f, 0.08f, 0.1f, 0.88f});
  band->raycastTarget = false;
  auto* label = kit::UiLabel(world, "SaveNoticeText", band->gameObject(), {0.0f, 0.0f}, {960.0f, 110.0f}, "",
                        40.0f, engine::Color{1.0f, 0.92f, 0.8f, 1.0f});
  label->bestFit = true;
  label->minSize = 24.0f;
  // Only the band is hidden: the component below sits on the canvas, which stays active.
  band->gameObject()->SetActive(false);

  auto* notice = canvas->AddComponent<game::SaveNotice>();
  notice->panel = engine::Ref<engine::GameObject>(band->gameObject());
  notice->label = engine::Ref<engine::Text>(label);
}

}  // namespace content
