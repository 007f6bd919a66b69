#include "content/table/TableAmbience.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Text.h"
#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/table/TableLayout.h"
#include "engine/Physics.h"
#include "engine/SpriteRenderer.h"
#include "game/profile/UltimateController.h"
#include "game/resources/ResourcePaths.h"
#include "game/widgets/ambient/InGameQuestionMark.h"
#include "game/widgets/ambient/RandomLight.h"
#include "game/widgets/ambient/ShineRotate.h"

namespace content::table {
namespace {

using engine::GameObject;
using engine::Vec2;

// The rail's polished lacquer under the two lamps, in canvas pixels.
constexpr Vec2 kRailLights[2] = {{-270, -448}, {270, -448}};
constexpr Vec2 kRailLightSize{480, 96};
constexpr engine::Color kLampWarm{1.0f, 0.93f, 0.78f, 0.55f};
// The emblem on the shoe's side, in the shoe sprite's own units.
constexpr engine::Vec3 kShoeEmblem{-0.58f, -0.2f, -0.01f};
// The marker sits to the lower right of the side-bet spot (its pays stand above), in the spot's
// own units (it follows the spot, so it is there only with a side bet).
constexpr Vec2 kMarkerOnSpot{1.45f, -1.05f};
constexpr float kMarkerScale = 0.8f;  // of the spot's scale
constexpr Vec2 kHelpAt{160, 330};     // the pay table card, canvas pixels
constexpr Vec2 kHelpSize{560, 420};

engine::Image DrawRailLight() {
  art::Canvas canvas(int(kRailLightSize.x), int(kRailLightSize.y));
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, kRailLightSize.x / 2, kRailLightSize.y / 2);
  cairo_scale(cr, kRailLightSize.x / 2, kRailLightSize.y / 2);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  art::AddStop(p, 0.0, {1, 1, 1}, 1.0);
  art::AddStop(p, 0.35, {1, 1, 1}, 0.45);
  art::AddStop(p, 1.0, {1, 1, 1}, 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  return canvas.Finish();
}

engine::Image DrawGlint() {
  art::Canvas canvas(96, 96);
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* halo = cairo_pattern_create_radial(48, 48, 0, 48, 48, 30);
  art::AddStop(halo, 0.0, {1, 0.97, 0.85}, 0.8);
  art::AddStop(halo, 1.0, {1, 0.9, 0.6}, 0.0);
  cairo_set_source(cr, halo);
  cairo_paint(cr);
  cairo_pattern_destroy(halo);
  // Four long rays and four short ones, brightest at the heart.
  art::Star(cr, 48, 48, 46, 4, 4);
  art::Star(cr, 48, 48, 24, 3, 4, 0.785398);
  art::SetRgb(cr, {1, 0.98, 0.9}, 0.9);
  cairo_fill(cr);
  return canvas.Finish();
}

engine::Image DrawHelpMark() {
  art::Canvas canvas(96, 96);
  cairo_t* cr = canvas.cr();
  art::Ellipse(cr, 48, 50, 40, 40);
  art::SetRgb(cr, {0, 0, 0}, 0.35);
  cairo_fill(cr);
  art::Ellipse(cr, 48, 47, 40, 40);
  art::FillMetal(cr, 7, 87, art::Hex(0xD9A441));
  cairo_new_path(cr);
  art::Ellipse(cr, 48, 47, 33, 33);
  art::SetRgb(cr, art::Hex(0x0E3B22));
  cairo_fill(cr);
  art::CenteredTextPath(cr, "?", {.family = "DejaVu Serif", .bold = true, .px = 50}, 48, 47);
  art::SetRgb(cr, art::Hex(0xF2C66D));
  cairo_fill(cr);
  return canvas.Finish();
}

// "QuestionMarkCome": the pay table pops up, stays three seconds and goes;
// then it rests hidden in "QuestionMarkIdle", ready to come again.
std::shared_ptr<engine::AnimatorController> MakeHelpController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto idle = kit::Clip("QuestionMarkIdle");
  kit::ShowAt(idle, "Card", false);
  controller->Add(std::move(idle));
  auto come = kit::Clip(game::InGameQuestionMark::kComeState);
  kit::ShowAt(come, "Card", true);
  const std::vector<engine::Keyframe> pop = {
      {0.0f, 0.3f}, {0.3f, 1.0f, engine::Ease::OutBack}, {3.0f, 1.0f}, {3.25f, 0.0f, engine::Ease::InQuad}};
  come.Track(engine::AnimProperty::ScaleX, pop, "Card");
  come.Track(engine::AnimProperty::ScaleY, pop, "Card");
  come.length = 3.25f;
  come.next = "QuestionMarkIdle";
  controller->Add(std::move(come));
  controller->defaultState = "QuestionMarkIdle";
  return controller;
}

// The pay table: a pair of each kind in the player's card design, and what it pays.
GameObject* BuildPayTable(engine::World& world, GameObject* canvas) {
  auto* root = kit::UiObject(world, "PairsHelp", canvas, kHelpAt, kHelpSize);
  auto* help = kit::UiObject(world, "Card", root, {0, 0}, kHelpSize);
  kit::Picture(world, "Panel", help, {0, 0}, kHelpSize, kit::kPanelPath);
  kit::TitleCaption(world, "perfectPairs", help, {0, 160}, {480, 64}, 44);
  const auto* profile = game::UltimateController::Instance();
  const int design = std::clamp(profile ? profile->currentDeck : 1, 1, 4);
  // rank 7: hearts with hearts, hearts with diamonds, hearts with spades.
  const struct {
    int secondSuit;
    const char* pays;
  } rows[3] = {{2, "30 : 1"}, {3, "10 : 1"}, {0, "5 : 1"}};
  for (int i = 0; i < 3; ++i) {
    const float y = 70.0f - 105.0f * float(i);
    auto* row = kit::UiObject(world, "Row" + std::to_string(i), help, {0, y}, {480, 100});
    kit::Picture(world, "First", row, {-180, 0}, {62, 90}, game::CardFaceSpritePath(design, 7, 2));
    kit::Picture(world, "Second", row, {-112, -4}, {62, 90},
                 game::CardFaceSpritePath(design, 7, rows[i].secondSuit));
    kit::ValueText(world, "Pays", row, {90, 0}, {260, 80}, 50, rows[i].pays, kit::kGold);
  }
  help->SetActive(false);
  kit::Animate(root, MakeHelpController());
  return root;
}

}  // namespace

void AddTableAmbience(engine::World& world, game::GamePlayController& gpc) {
  world.resources.RegisterSprite(kRailLightPath, DrawRailLight);
  world.resources.RegisterSprite(kGlintPath, DrawGlint);
  world.resources.RegisterSprite(kHelpMarkPath, DrawHelpMark);

  // Lamps over the table light the rail, each at its own pulse.
  if (GameObject* canvas = gpc.canvas.get()) {
    auto* lamps = kit::UiObject(world, "RailLights", canvas, {0, 0}, {1080, 1920});
    for (int i = 0; i < 2; ++i) {
      auto* light = kit::Picture(world, "RailLight" + std::to_string(i + 1), lamps, kRailLights[i],
                                 kRailLightSize, kRailLightPath, kLampWarm);
      light->gameObject()->AddComponent<game::RandomLight>();
    }
    lamps->SetAsLastSibling();
  }

  // A glint turns slowly on the shoe's emblem.
  if (auto* shoe = gpc.kartTutan.get()) {
    auto* glint = world.CreateObject("ShoeGlint", shoe->gameObject());
    glint->localPosition = kShoeEmblem;
    glint->localScale = {0.9f, 0.9f, 1};
    glint->AddComponent<engine::SpriteRenderer>(world.resources.LoadSprite(kGlintPath),
                                                shoe->sortingOrder + 1);
    glint->AddComponent<game::ShineRotate>();
  }

  // The help marker beside the side-bet spot and the pay table it brings.
  GameObject* spot = gpc.chips.size() > 5 ? gpc.chips[5].get() : nullptr;
  GameObject* canvas = gpc.canvas.get();
  if (spot && canvas) {
    auto* marker = world.CreateObject("PairsHelpMarker", spot);
    marker->localPosition = {kMarkerOnSpot.x, kMarkerOnSpot.y, 0};
    marker->localScale = {kMarkerScale, kMarkerScale, 1};
    marker->AddComponent<engine::SpriteRenderer>(world.resources.LoadSprite(kHelpMarkPath), -5);
    marker->AddComponent<engine::BoxCollider2D>()->size = {0.96f, 0.96f};
    marker->AddComponent<game::InGameQuestionMark>()->canvas = BuildPayTable(world, canvas)->ref();
  }
}

}  // namespace content::table
