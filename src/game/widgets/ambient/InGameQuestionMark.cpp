#include "game/widgets/ambient/InGameQuestionMark.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace game {

void InGameQuestionMark::Update() {
  engine::World& w = world();
  if (w.input.touchCount() != 1) return;
  const engine::Camera* camera = w.mainCamera();
  if (!camera) return;
  const engine::Vec2 screen = w.input.GetTouch(0).position;
  realWorldPos = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
  const engine::BoxCollider2D* hit = w.physics().TopHitAtTouch(0);
  if (!hit || hit->gameObject() != gameObject()) return;
  auto* target = canvas.get();
  auto* animator = target ? target->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  // Held on the marker, the help stays up: the state is played again only
  // once it has run its course, never restarted under the finger.
  if (animator->currentState() == kComeState && animator->isPlaying()) return;
  animator->Play(kComeState);
}

}  // namespace game
