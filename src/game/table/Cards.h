// The component on every card design object and on every dealt copy.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"

namespace game {

class Cards : public engine::Component<Cards> {
 public:
  std::int32_t value = 0;   // ace counts 11
  std::int32_t value2 = 0;  // ace counts 1
  std::int32_t value3 = 0;  // equal exactly for cards of equal rank
  std::string suit;         // "maça", "sinek", "kupa" or "karo"

  // The card has five child images: the face parts (children 0 to 2) go to
  // `place`, the back parts (3 and 4) one layer below.
  void IncreasesortingOrder(int place);
};

}  // namespace game
