/*
 * Runs a spin as a small state machine on spinning_, pressed_ and prizeWaiting_. Begin resets the
 * state and sets the body turning, Update drives it, and Pressed schedules Slow and then Reward,
 * which turns the wheel's angle into a label index and a prize for TakePrize to hand over.
 * TextArrange and Reward both compute the prizes from the profile's level, so TextArrange must run
 * again after a level change for the labels to match what is paid.
 */
#include "game/menu/Rotate.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/menu/rules/WheelPrizes.h"
#include "game/profile/UltimateController.h"
#include "game/table/SceneOps.h"

namespace game {

// These names must match the strings Pressed hands to Invoke.
Rotate::Rotate() {
  Expose("Slow", &Rotate::Slow);
  Expose("Reward", &Rotate::Reward);
}

engine::RigidBody2D* Rotate::Body() const { return gameObject()->GetComponent<engine::RigidBody2D>(); }

engine::Text* Rotate::Label(int index) const {
  const engine::Ref<engine::Text>* labels[kWheelLabels] = {&text,  &text2, &text3, &text4,
                                                           &text5, &text6, &text7, &text8};
  return index >= 0 && index < kWheelLabels ? labels[index]->get() : nullptr;
}

void Rotate::TextArrange() {
  const auto* profile = UltimateController::Instance();
  const auto prizes = WheelPrizes(profile ? profile->level : 1.0f);
  for (int i = 0; i < kWheelLabels; ++i)
    if (engine::Text* label = Label(i)) label->text = std::to_string(prizes[std::size_t(i)]);
}

void Rotate::Start() {
  // Kept before Begin, which restores slowDown from it. Slow leaves slowDown true, so without this
  // copy a later spin would get no drive.
  sceneSlowDown_ = slowDown;
  started_ = true;
  Begin();
}

void Rotate::Begin() {
  // Drops a Slow or Reward still pending from the previous spin, which would otherwise cut the new
  // one short.
  CancelInvoke();
  if (!started_) return;  // the first run begins the first spin
  spinning_ = true;
  pressed_ = false;
  prizeWaiting_ = false;
  prize_ = 0;
  wonLabel_ = -1;
  slowDown = sceneSlowDown_;
  SetShown(stopPassive.get(), true);
  gameObject()->localEulerAngles.z = float(world().random.Range(0, 360));
  if (auto* body = Body()) {
    // Reward froze the body, so it is released before the torque is applied; zeroing the speed
    // keeps leftover motion out of the new spin.
    body->freezeRotation = false;
    body->SetAngularVelocity(0);
    body->AddTorque(kStartTorque);
  }
}

void Rotate::Update() {
  if (spinning_ && !slowDown)
    if (auto* body = Body()) body->AddTorque(kDriveTorque);
}

void Rotate::Pressed() {
  if (!spinning_ || pressed_) return;  // one stop, one prize per spin
  pressed_ = true;
  const float d = world().random.Range(0.5f, 2.0f);
  SetShown(stopPassive.get(), false);
  Invoke("Slow", d);
  // With d = 1.2 the drive stops after 1.2 s and the prize is read after 8.7 s.
  Invoke("Reward", d + kRunDownSeconds);
}

void Rotate::Slow() { slowDown = true; }

void Rotate::Reward() {
  // A repeated call must not read a second prize for the same spin.
  if (!spinning_) return;
  spinning_ = false;
  PlayState(canvas.get(), "WheelWin");
  const float angle = NormalizedWheelAngle(gameObject()->localEulerAngles.z);
  wonLabel_ = WheelLabelAt(angle);
  const auto* profile = UltimateController::Instance();
  const auto prizes = WheelPrizes(profile ? profile->level : 1.0f);
  prize_ = prizes[std::size_t(wonLabel_)];
  if (textReward) textReward->text = std::to_string(prize_);
  // Widened before doubling: a prize above 1,073,741,823 would overflow 32 bits.
  if (textReward2) textReward2->text = std::to_string(std::int64_t(prize_) * 2);
  if (auto* p = UltimateController::Instance()) p->spinAdChip = prize_;
  prizeWaiting_ = true;
  if (auto* body = Body()) body->freezeRotation = true;
  if (pinFake && pin) {
    pinFake->localEulerAngles = pin->localEulerAngles;
    pinFake->SetPosition(pin->position());
  }
  engine::LogInfo("wheel: stopped at " + std::to_string(angle) + " degrees, prize " + std::to_string(prize_));
}

std::int32_t Rotate::TakePrize() {
  if (!prizeWaiting_) return 0;
  // Lowered before the amount is returned, so a second credit step gets 0.
  prizeWaiting_ = false;
  return prize_;
}

void Rotate::OnCloned(const engine::CloneMap& map) {
  map.Remap(pinFake);
  map.Remap(textReward);
  map.Remap(textReward2);
  map.Remap(canvas);
  map.Remap(pin);
  map.Remap(stopPassive);
  for (auto* label : {&text, &text2, &text3, &text4, &text5, &text6, &text7, &text8}) map.Remap(*label);
}

}  // namespace game
