// The light behind the split hand in play: it sits under that hand's cards,
// as wide as the hand, and fades in and out as the play moves from hand to
// hand, so the hand to act on stands out, not only the other one dimmed.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace game {

class GamePlayController;

class ActiveHandMark : public engine::Component<ActiveHandMark> {
 public:
  engine::Ref<GamePlayController> table;
  engine::Vec2 cardSize;  // a card at scale 1, table units
  float margin = 0;       // around the cards, table units
  float shownAlpha = 1;
  float fadeSeconds = 0.25f;

  void Update() override;
};

}  // namespace game
