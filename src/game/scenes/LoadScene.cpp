/*
 * Start begins the menu load with activation held, and a coroutine polls it until it can be let
 * in.
 */
#include "game/scenes/LoadScene.h"

#include "game/scenes/SceneIndex.h"

namespace game {

engine::Routine ReleaseWhenReady(std::shared_ptr<engine::AsyncOperation> op, int framesBetweenChecks) {
  while (op && !op->isDone()) {
    if (op->progress() == 0.9f) op->allowSceneActivation = true;
    // Must be at least 1: with 0 the loop would never yield a frame.
    for (int i = 0; i < framesBetweenChecks; ++i) co_await engine::NextFrame{};
  }
}

void LoadScene::Start() {
  async = world().LoadSceneAsync(kMenuScene);
  async->allowSceneActivation = false;
  StartCoroutine(Poll());
}

engine::Routine LoadScene::Poll() { co_await ReleaseWhenReady(async, 2); }

}  // namespace game
