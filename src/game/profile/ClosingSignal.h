// Traces the life cycle of its scene in the log.
#pragma once

#include "engine/Object.h"

namespace game {

class ClosingSignal : public engine::Component<ClosingSignal> {
 public:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace game
