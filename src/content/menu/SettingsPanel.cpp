#include "content/menu/SettingsPanel.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/CardArt.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/menu/PanelParts.h"
#include "game/localization/Language.h"
#include "game/profile/ProfileChoices.h"
#include "game/profile/UltimateController.h"
#include "game/resources/ResourcePaths.h"

namespace content::menu {
namespace {

using engine::GameObject;
using engine::Vec2;
using Type = game::ui::HorizontalScrollSnap::ScrollTypeEnum;
using ObjectRef = game::SettingsController::ObjectRef;

constexpr float kDesignDistance = 330;
constexpr float kCountDistance = 210;
constexpr Vec2 kCardSize{146, 212};  // a card in a design item (the item is scaled by the strip)

constexpr Vec2 kDesignItemSize{400, 440};
constexpr Vec2 kDesignFaceSize{600, 440};  // the fan reaches past the plate's sides
constexpr int kFanCards = 8;

// Card i of a design's fan (the back, then faces): its picture, its middle
// on the item and its turn (canvas degrees, anticlockwise).
struct FanCard {
  std::string path;
  Vec2 at;
  float turn;
};
FanCard FanCardOf(int design, int i) {
  const int faces[7][2] = {{1, 0}, {13, 2}, {12, 1}, {11, 3}, {10, 0}, {9, 2}, {8, 3}};  // rank, suit
  const float angle = -31.5f + 9.0f * float(i);  // degrees, left to right
  const float r = angle * engine::kDegToRad;
  return {i == 0 ? game::CardBackSpritePath(design)
                 : game::CardFaceSpritePath(design, faces[i - 1][0], faces[i - 1][1]),
          {320.0f * std::sin(r), -310.0f + 320.0f * std::cos(r)},
          -angle};
}

std::string DesignFacePath(int design) { return "Textures/Settings/DesignFace" + std::to_string(design); }

// `picture` over `size` with its middle at `at` (picture pixels, y down),
// turned `turn` canvas degrees.
void Lay(cairo_t* cr, const engine::ImagePtr& picture, Vec2 at, Vec2 size, float turn) {
  if (!picture || picture->empty()) return;
  cairo_surface_t* source = art::WrapImage(*picture);
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, -turn * engine::kDegToRad);
  cairo_scale(cr, size.x / picture->width, size.y / picture->height);
  cairo_set_source_surface(cr, source, -picture->width * 0.5, -picture->height * 0.5);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(source);
}

// The plate and the fan of the design's own cards in one picture: the strip
// scales its items in every frame it moves, and one picture scales for the
// cost of one, where nine (eight of them turned) cost nine.
engine::Image DrawDesignFace(engine::Resources& resources, int design) {
  art::Canvas canvas(int(kDesignFaceSize.x), int(kDesignFaceSize.y));
  cairo_t* cr = canvas.cr();
  const Vec2 middle{kDesignFaceSize.x * 0.5f, kDesignFaceSize.y * 0.5f};
  Lay(cr, resources.LoadSprite(kit::kPanelPath)->image(), middle, kDesignItemSize, 0);
  for (int i = 0; i < kFanCards; ++i) {
    const FanCard card = FanCardOf(design, i);
    Lay(cr, resources.LoadSprite(card.path)->image(), {middle.x + card.at.x, middle.y - card.at.y}, kCardSize,
        card.turn);
  }
  return canvas.Finish();
}

// A design item: its face (the plate and a fan of eight of the design's
// cards as the table deals them), then the veil in three parts. The focus
// look finds the veil as the item's children 9 to 11, where it stood when
// each card was a piece of its own: the cards' places stay, empty.
GameObject* DesignItem(engine::World& world, GameObject* content, int design) {
  auto* item = kit::UiObject(world, "Design" + std::to_string(design), content, {0, 0}, kDesignItemSize);
  kit::Picture(world, "Plate", item, {0, 0}, kDesignFaceSize, DesignFacePath(design));
  for (int i = 0; i < kFanCards; ++i)
    kit::UiObject(world, "Card" + std::to_string(i), item, FanCardOf(design, i).at, kCardSize);
  const float band = kVeilSize[1] / 3.0f;
  for (int part = 0; part < 3; ++part)
    kit::Picture(world, "Veil" + std::to_string(part), item, {0, band - band * float(part)},
                 {kVeilSize[0], band}, kVeilPartPath[part], {1, 1, 1, 0.698f});
  return item;
}

// A deck-count item: as many card backs as decks, fanned into a pile, then the count.
GameObject* CountItem(engine::World& world, GameObject* content, int decks, int design) {
  auto* item = kit::UiObject(world, "Decks" + std::to_string(decks), content, {0, 0}, {340, 380});
  const float step = decks > 1 ? std::min(26.0f, 150.0f / float(decks - 1)) : 0.0f;
  for (int i = 0; i < decks; ++i) {
    const float k = float(i) - 0.5f * float(decks - 1);
    auto* card = kit::Picture(world, "Card" + std::to_string(i), item, {k * step, 50 + std::abs(k) * -2.0f},
                              {150, 218}, game::CardBackSpritePath(design));
    card->gameObject()->localEulerAngles.z = -k * 4.0f;
  }
  kit::ValueText(world, "Count", item, {0, -140}, {300, 100}, 90, std::to_string(decks));
  return item;
}

struct Switch {
  ObjectRef* knob;
  ObjectRef *on, *onTr, *off, *offTr;
};

// One switch row: its caption, then the track with its knob and the on and
// off labels in both languages (the language component shows one set).
engine::Button* SwitchRow(engine::World& world, GameObject* panel, const std::string& key, float y,
                          const Switch& s, game::Language& language) {
  auto* caption = kit::Caption(world, key, panel, {-170, y}, {540, 80}, 46);
  caption->alignment = engine::TextAnchor::MiddleLeft;
  auto* track = kit::UiPicture(world, key + "Switch", panel, {300, y}, {220, 84},
                               world.resources.LoadSprite(kSwitchTrackPath));
  auto* button = track->gameObject()->AddComponent<engine::Button>();
  // The switch's own units: the knob travels 35.3 each way from the middle.
  auto* inner = kit::UiObject(world, "Inner", track->gameObject(), {0, 0}, {110, 42});
  inner->localScale = {2, 2, 1};
  GameObject* sets[2];
  for (int tr = 0; tr < 2; ++tr) {
    sets[tr] = kit::UiObject(world, tr ? "Turkish" : "English", inner, {0, 0}, {110, 42});
    for (int on = 1; on >= 0; --on) {
      auto* label = kit::Caption(world, on ? "on" : "off", sets[tr], {0, 0}, {62, 34}, 19,
                                 on ? kit::kGold : kit::kQuietGrey);
      *(on ? (tr ? s.onTr : s.on) : (tr ? s.offTr : s.off)) = label->gameObject();
    }
  }
  language.EnglishTexts.emplace_back(sets[0]);
  language.TurkishTexts.emplace_back(sets[1]);
  auto* knob = kit::Picture(world, "Knob", inner, {-35.3f, -0.6f}, {40, 40}, kSwitchKnobPath);
  *s.knob = knob->gameObject();
  return button;
}

}  // namespace

void RegisterDesignFaces(engine::Resources& resources) {
  for (int d = 1; d <= game::kCardDesignCount; ++d)
    if (!resources.HasSprite(DesignFacePath(d)))
      resources.RegisterSprite(
          DesignFacePath(d), [&resources, d] { return DrawDesignFace(resources, d); }, 1.0f);
}

std::vector<std::string> DesignFacePaths() {
  std::vector<std::string> paths;
  for (int d = 1; d <= game::kCardDesignCount; ++d) paths.push_back(DesignFacePath(d));
  return paths;
}

game::SettingsController* BuildSettingsPanel(engine::World& world, GameObject* panel, GameObject* mainPanel,
                                             engine::Button* back) {
  RegisterPanelArt(world.resources);
  auto* settings = panel->AddComponent<game::SettingsController>();
  settings->canvas = mainPanel;
  settings->canvasSettings = panel;
  const auto* profile = game::UltimateController::Instance();
  const int design = std::clamp(profile ? profile->currentDeck : 1, 1, game::kCardDesignCount);

  kit::Caption(world, "cardDesign", panel, {0, 600}, {820, 70}, 50, kit::kGold);
  auto designs = MakeFocusStrip(world, "DesignStrip", panel, {0, 390}, {930, 360}, game::kCardDesignCount,
                                kDesignDistance);
  for (int d = 1; d <= game::kCardDesignCount; ++d)
    settings->sliders[std::size_t(d - 1)] = DesignItem(world, designs.content, d);
  StartPicker(designs, Type::Deck, kDesignDistance, design - 1);

  kit::Caption(world, "deckCount", panel, {0, 170}, {820, 70}, 50, kit::kGold);
  auto counts = MakeFocusStrip(world, "DeckCountStrip", panel, {0, 20}, {930, 230},
                               int(game::kDeckCounts.size()), kCountDistance);
  for (std::size_t i = 0; i < game::kDeckCounts.size(); ++i)
    settings->slidersCount[i] = CountItem(world, counts.content, game::kDeckCounts[i], design);
  StartPicker(counts, Type::DeckCount, kCountDistance,
              game::DeckCountItem(profile ? profile->deckCount : 6).value_or(3));

  auto* language = panel->AddComponent<game::Language>();
  auto& c = *settings;
  const struct {
    const char* key;
    Switch parts;
    void (game::SettingsController::*handler)();
  } rows[] = {
      {"sound",
       {&c.sound, &c.soundOnText, &c.soundOnTextTr, &c.soundOffText, &c.soundOffTextTr},
       &game::SettingsController::SoundButton},
      {"music",
       {&c.music, &c.musicOnText, &c.musicOnTextTr, &c.musicOffText, &c.musicOffTextTr},
       &game::SettingsController::MusicButton},
      {"vibration",
       {&c.vibration, &c.vibrationOnText, &c.vibrationOnTextTr, &c.vibrationOffText, &c.vibrationOffTextTr},
       &game::SettingsController::VibrationButton},
      {"notifications",
       {&c.notification, &c.notificationOnText, &c.notificationOnTextTr, &c.notificationOffText,
        &c.notificationOffTextTr},
       &game::SettingsController::NotifButton},
      {"fastMode",
       {&c.fastMode, &c.fastModeOnText, &c.fastModeOnTextTr, &c.fastModeOffText, &c.fastModeOffTextTr},
       &game::SettingsController::FastModeButton},
  };
  float y = -165;
  for (const auto& row : rows) {
    SwitchRow(world, panel, row.key, y, row.parts, *language)->AddListener(kit::Calls(c, row.handler));
    y -= 110;
  }
  if (back) back->AddListener(kit::Calls(c, &game::SettingsController::MainMenu));
  return settings;
}

}  // namespace content::menu
