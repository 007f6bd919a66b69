// The start-up loading screen's controller: loads the main menu in the
// background as soon as its scene starts and lets it in the moment it is ready.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/World.h"

namespace game {

class LoadScene : public engine::Component<LoadScene> {
 public:
  std::shared_ptr<engine::AsyncOperation> async;

  void Start() override;

 private:
  engine::Routine Poll();
};

// Releases a held background load once it waits at 0.9; checks every
// `framesBetweenChecks` frames until the load is done.
engine::Routine ReleaseWhenReady(std::shared_ptr<engine::AsyncOperation> op, int framesBetweenChecks);

}  // namespace game
