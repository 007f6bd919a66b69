/*
 * Assembles a popup under the table's canvas and opens it by one of two routes. The button built
 * with it is bound straight to the component, while other callers go through a lookup by object
 * name on the same canvas, so the build must come first. Both routes end in the component's Open.
 */
#include "content/table/RulesCard.h"

#include "content/art/PlateArt.h"
#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Popup.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "engine/Log.h"

namespace content::table {

namespace {

constexpr const char* kRulesCard = "RulesCard";
constexpr engine::Vec2 kPanelSize{940, 1640};

}  // namespace

game::RulesCard* BuildRulesCard(engine::World& world, engine::GameObject* canvas, game::BackKeyStack& keys) {
  // The button: top right, clear of the balance and of the shoe below it.
  auto* open = kit::PlateButton(world, "RulesButton", canvas, {445, 888}, {150, 76}, kit::kPlatePath);
  auto* caption = kit::Caption(world, "rulesButton", open->gameObject(), {0, 0}, {130, 56}, 28, kit::kGold);
  caption->minSize = 16;

  auto* holder = kit::UiObject(world, kRulesCard, canvas, {0, 0}, {1080, 1920});
  auto [root, panel] = kit::MakePopup(world, "Root", holder, kPanelSize);
  kit::TitleCaption(world, "rulesTitle", panel, {0, 735}, {800, 100}, 64);
  // Spans y -640 to 660 in the panel, 25 units clear of the title above and the close button
  // below. It starts empty and is handed to the component, which holds it as its body.
  auto* body = kit::ValueText(world, "rulesBody", panel, {0, 10}, {830, 1300}, 34, "");
  body->alignment = engine::TextAnchor::UpperLeft;
  body->wrap = true;
  body->bold = false;
  body->bestFit = true;
  body->maxSize = 34;
  body->minSize = 18;
  auto* close = kit::PlateButton(world, "CloseButton", panel, {0, -720}, {420, 110},
                                 art::ButtonPlatePath(art::ButtonPlate::Deal));
  kit::Caption(world, "close", close->gameObject(), {0, 3}, {380, 84}, 44);
  // Only the popup's root is hidden; the holder with the animator and component is left active.
  root->SetActive(false);
  kit::Animate(holder, kit::MakePopUpController());

  auto* card = holder->AddComponent<game::RulesCard>();
  card->body = body;
  open->AddListener(kit::Calls(*card, &game::RulesCard::Open));
  close->AddListener(kit::Calls(*card, &game::RulesCard::Close));
  // Registers the root, not the holder, since the root is the part that is hidden while the card
  // is closed.
  keys.AddPanel(root, close);
  return card;
}

void OpenRulesCard(engine::GameObject* canvas) {
  // A null canvas, a missing holder and a holder without the component all fall through to the
  // same log line.
  engine::GameObject* holder = canvas ? canvas->Find(kRulesCard) : nullptr;
  auto* card = holder ? holder->GetComponent<game::RulesCard>() : nullptr;
  if (!card) {
    engine::LogError("in game: no rules card to open");
    return;
  }
  card->Open();
}

}  // namespace content::table
