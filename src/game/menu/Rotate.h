// The wheel of fortune's spin, on the spinning wheel object with its rigid
// body: set turning at a random angle by a start torque, driven every frame
// until the player presses it, then left to run down under its angular drag;
// 7.5 s after the run-down began (plus the random delay before it) the
// resting angle decides the prize, and the wheel is frozen where it stands.
//
// Each spin pays one prize, once: TakePrize hands it out to the first of the
// credit steps that asks.
#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/ui/Ui.h"

namespace game {

class Rotate : public engine::Component<Rotate> {
 public:
  static constexpr float kStartTorque = -2000000.0f;  // negative: clockwise
  static constexpr float kDriveTorque = -400000.0f;   // every frame until Slow
  static constexpr float kRunDownSeconds = 7.5f;

  Rotate();

  engine::Ref<engine::GameObject> pinFake;      // put over the pointer when the wheel stops
  engine::Ref<engine::Text> textReward;         // the prize on the win panel
  engine::Ref<engine::Text> textReward2;        // twice the prize, for the video
  engine::Ref<engine::GameObject> canvas;       // plays "WheelWin"
  engine::Ref<engine::GameObject> pin;          // the wheel's pointer
  engine::Ref<engine::GameObject> stopPassive;  // shown until the wheel is pressed
  engine::Ref<engine::Text> text, text2, text3, text4, text5, text6, text7, text8;
  bool slowDown = true;  // while false, the wheel is driven every frame

  // Writes the eight prizes of the player's level into the labels.
  void TextArrange();
  // The player stops the wheel: after a random 0.5 to 2 s the drive stops
  // (Slow), and 7.5 s later the prize is read (Reward). Once per spin.
  void Pressed();
  void Slow();
  void Reward();

  // A new spin: the wheel unfrozen, turned to a random whole angle and given
  // the start torque, driven again unless the scene's setting says otherwise.
  // The first run of the component starts one; later spins in the same scene
  // start here.
  void Begin();

  // The prize of this spin, for the one credit step that pays it: the amount
  // the first time it is asked after Reward, 0 ever after (and before).
  std::int32_t TakePrize();
  // Whether the prize has been read and not yet paid.
  bool prizeWaiting() const { return prizeWaiting_; }
  // Whether the wheel is turning under the player's hand or running down.
  bool spinning() const { return spinning_; }
  // Whether the component has run once (its first spin has begun).
  bool hasRun() const { return started_; }
  // The label (0 = text .. 7 = text8) the latest spin stopped on, or -1.
  int wonLabel() const { return wonLabel_; }

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::RigidBody2D* Body() const;
  engine::Text* Label(int index) const;

  bool sceneSlowDown_ = true;  // the scene's setting, taken at the first run
  bool started_ = false;
  bool spinning_ = false;
  bool pressed_ = false;
  bool prizeWaiting_ = false;
  int wonLabel_ = -1;
  std::int32_t prize_ = 0;
};

}  // namespace game
