#include "game/table/ActiveHandMark.h"

#include <algorithm>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/table/GamePlayController.h"

namespace game {

void ActiveHandMark::Update() {
  auto* gpc = table.get();
  auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!gpc || !sprite) return;

  // A split hand is in play until the dealer's turn.
  bool playing = gpc->_splitted && !gpc->_tmp;
  switch (gpc->_gameState) {
    case GameState::FirstDeal:
    case GameState::TwoPlusDeal:
    case GameState::Continue:
      break;
    case GameState::DealerMove:
      playing = playing && gpc->_splitLeft;  // a left double in flight still belongs to the left hand
      break;
    default:
      playing = false;
  }
  const auto& hand = gpc->_splitLeft ? gpc->playerCards : gpc->splitPlayerCards;
  float left = 0, right = 0, y = 0, scale = 1;
  int n = 0;
  for (auto& card : hand) {
    if (!card) break;
    engine::Vec3 p = card->position();
    left = n ? std::min(left, p.x) : p.x;
    right = n ? std::max(right, p.x) : p.x;
    y = p.y;
    scale = card->lossyScale().y;
    ++n;
  }
  playing = playing && n > 0;

  const float step = world().time.deltaTime * shownAlpha / fadeSeconds;
  const float target = playing ? shownAlpha : 0.0f;
  sprite->color.a = sprite->color.a < target ? std::min(target, sprite->color.a + step)
                                             : std::max(target, sprite->color.a - step);
  if (n == 0) return;
  // A hand put aside is drawn smaller, and so is its light.
  gameObject()->SetPosition({0.5f * (left + right), y, gameObject()->position().z});
  sprite->size = {right - left + scale * cardSize.x + 2 * margin, scale * cardSize.y + 2 * margin};
}

}  // namespace game
