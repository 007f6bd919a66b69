/*
 * Puts a card's child images on two neighbouring draw layers.
 */
#include "game/table/Cards.h"

#include "engine/SpriteRenderer.h"

namespace game {

void Cards::IncreasesortingOrder(int place) {
  auto& children = gameObject()->children();
  for (std::size_t i = 0; i < children.size() && i < 5; ++i) {
    auto* sprite = children[i]->GetComponent<engine::SpriteRenderer>();
    // With place 7 the face parts get 7 and the back parts 6.
    if (sprite) sprite->sortingOrder = i < 3 ? place : place - 1;
  }
}

}  // namespace game
