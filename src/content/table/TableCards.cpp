// The card designs and the card back templates.
#include <string>

#include "content/art/CardArt.h"
#include "content/table/CardClips.h"
#include "content/table/TableLayout.h"
#include "content/table/TableParts.h"
#include "content/table/TableSprites.h"
#include "engine/SpriteRenderer.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/Cards.h"
#include "game/table/rules/Shoe.h"

namespace content::table {
namespace {

constexpr const char* kSuitNames[4] = {"spades", "clubs", "hearts", "diamonds"};
constexpr const char* kSuits[4] = {"maça", "sinek", "kupa", "karo"};
// Dealt cards are made at this place, off the screen, before their deal state moves them.
constexpr engine::Vec3 kOffTable{10, 10, 10};

engine::GameObject* Part(engine::World& world, engine::GameObject* card, const char* name, const char* sprite,
                         int order) {
  auto* o = world.CreateObject(name, card);
  o->AddComponent<engine::SpriteRenderer>(world.resources.LoadSprite(sprite), order);
  return o;
}

// The parts below a card (children 3 and 4 of a design, 1 and 2 of a back):
// a soft shadow cast down and to the right, and a tighter one where it touches the cloth.
void Shadows(engine::World& world, engine::GameObject* card) {
  auto* soft = Part(world, card, kCardShadow, kCardShadowPath, -1);
  soft->localPosition = {0.1f, -0.16f, 0};
  soft->GetComponent<engine::SpriteRenderer>()->color.a = 0.9f;
  auto* contact = Part(world, card, kCardContact, kCardShadowPath, -1);
  contact->localPosition = {0.02f, -0.04f, 0};
  contact->localScale = {0.96f, 0.97f, 1};
  contact->GetComponent<engine::SpriteRenderer>()->color.a = 0.6f;
}

engine::GameObject* MakeCard(engine::World& world, int design, int index,
                             const std::shared_ptr<engine::AnimatorController>& controller) {
  const int suit = index / 13, rank = index % 13 + 1;
  auto* card = world.CreateObject("Deck" + std::to_string(design) + "_" + kSuitNames[suit] + "_" +
                                  std::to_string(rank));
  card->localPosition = kOffTable;
  card->localScale = {kCardScale, kCardScale, 1};
  auto* c = card->AddComponent<game::Cards>();
  c->value = rank == 1 ? 11 : rank >= 10 ? 10 : rank;
  c->value2 = rank == 1 ? 1 : c->value;
  c->value3 = rank;
  c->suit = kSuits[suit];
  Part(world, card, kCardEdge, kCardEdgePath, 0);
  Part(world, card, kCardFace, game::CardFaceSpritePath(design, rank, suit).c_str(), 0);
  Part(world, card, kCardCover, game::CardBackSpritePath(design).c_str(), 0)->SetActive(false);
  Shadows(world, card);
  card->AddComponent<engine::Animator>()->controller = controller;
  card->SetActive(false);
  return card;
}

}  // namespace

void BuildCardDesigns(engine::World& world, game::GamePlayController& gpc,
                      const std::shared_ptr<engine::AnimatorController>& cards) {
  std::vector<game::GamePlayController::ObjectRef>* arrays[art::kCardDesigns] = {
      &gpc.CardArray_v1, &gpc.CardArray_v2, &gpc.CardArray_v3, &gpc.CardArray_v4};
  // Each design's cards go to the array the table deals that design from
  // (designs 3 and 4 swap arrays), so the faces dealt match the design's
  // backs, shoe and settings picture.
  for (int d = 1; d <= art::kCardDesigns; ++d) {
    auto& array = *arrays[game::DesignArrayForDeck(d)];
    array.assign(game::GamePlayController::kDesignCards, {});
    for (int i = 0; i < game::GamePlayController::kDesignCards; ++i)
      array[std::size_t(i)] = MakeCard(world, d, i, cards);
  }
}

void RegisterCardBackPrefabs(engine::World& world, const std::shared_ptr<engine::AnimatorController>& cards) {
  for (int d = 1; d <= art::kCardDesigns; ++d) {
    world.resources.RegisterPrefab(game::CardBackPrefabPath(d),
                                   [d, cards](engine::World& w, engine::GameObject* parent) {
                                     auto* back = w.CreateObject("CardBack" + std::to_string(d), parent);
                                     back->localPosition = kOffTable;
                                     back->localScale = {kCardScale, kCardScale, 1};
                                     Part(w, back, "Back", game::CardBackSpritePath(d).c_str(), 0);
                                     Shadows(w, back);
                                     back->AddComponent<engine::Animator>()->controller = cards;
                                     return back;
                                   });
  }
}

}  // namespace content::table
