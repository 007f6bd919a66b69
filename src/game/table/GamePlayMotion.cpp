// Cards and chips stepping towards a target once a frame, and the table's
// background with the matching glow colour.
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/profile/UltimateController.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/TableBackground.h"

namespace game {

namespace {

const engine::Vec3 kOffTable{-4.9f, 3.43f, 0};
// Compared with a squared distance, so an object counts as arrived within about 0.00001 units of
// its target.
constexpr float kArrived = 9.9999994e-11f;

}  // namespace

// Steps `go` towards `target` at `speed` units per second of game time until
// it is there; false when the object went away on the way.
static engine::Routine StepTowards(engine::Ref<engine::GameObject> go, engine::Vec3 target, float speed, bool* arrived) {
  for (;;) {
    engine::GameObject* object = go.get();
    // The object can be destroyed while the routine sleeps, so the reference is read again on each
    // pass. Leaving here keeps *arrived false, which tells the caller to do nothing more with it.
    if (!object) co_return;
    // Tested before the wait, so an object that already stands at its target finishes without
    // spending a frame.
    if ((object->localPosition - target).SqrLength() < kArrived) {
      *arrived = true;
      co_return;
    }
    co_await engine::NextFrame{};
    object = go.get();
    if (!object) co_return;
    // The step scales with the frame time: at speed 12 and a frame of 0.02 seconds it is at most
    // 0.24 units.
    object->localPosition = engine::MoveTowards(object->localPosition, target, speed * object->world().time.deltaTime);
  }
}

// The object stays where it arrives, since the result of the walk is not used here.
engine::Routine GamePlayController::MoverSlow(ObjectRef go, engine::Vec3 target) {
  bool arrived = false;
  co_await StepTowards(go, target, 3.0f, &arrived);
}

// Two legs: to `target` at the given speed, then on to kOffTable through MoverFast, which runs at
// 12 whatever the first speed was and destroys the object there. An object that disappears on the
// first leg gets no second one.
engine::Routine GamePlayController::MoveThenLeave(ObjectRef go, engine::Vec3 target, float wait, float speed) {
  if (wait > 0) co_await engine::WaitForSeconds{wait};
  bool arrived = false;
  co_await StepTowards(go, target, speed, &arrived);
  if (arrived) StartCoroutine(MoverFast(go, kOffTable));
}

// Hands back the routine of MoveThenLeave without being a coroutine itself. The caller has to
// start it, as StartOver does for the dealer's cards.
engine::Routine GamePlayController::Mover(ObjectRef go, engine::Vec3 target, float wait) {
  return MoveThenLeave(go, target, wait, 7.0f);
}

engine::Routine GamePlayController::MoverMedium2(ObjectRef go, engine::Vec3 target, float wait) {
  return MoveThenLeave(go, target, wait, 12.0f);
}

// Ends the object's life on arrival, so it is meant for things that leave the table. MoverSlow is
// the one that keeps them.
engine::Routine GamePlayController::MoverFast(ObjectRef go, engine::Vec3 target) {
  bool arrived = false;
  co_await StepTowards(go, target, 12.0f, &arrived);
  if (arrived && go) world().Destroy(go.get());
}

engine::Routine GamePlayController::AnimActive(ObjectRef go) {
  co_await engine::WaitForSeconds{0.5f};
  SetAnimatorEnabled(go.get(), true);
}

// Called whenever currentBg may have changed, as StripStep does. A missing background or glow
// object is skipped, and the rest still gets the new look.
void GamePlayController::ChooseBg() {
  auto* profile = UltimateController::Instance();
  if (!profile) return;
  if (bg) bg->sprite = world().resources.LoadSprite(BackgroundSpritePath(profile->currentBg));
  engine::Color glow = GlowColor(profile->currentBg);
  for (auto* object : {glowBet.get(), glowSideBet.get()}) {
    if (!object) continue;
    for (auto* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->color = glow;
  }
}

}  // namespace game
