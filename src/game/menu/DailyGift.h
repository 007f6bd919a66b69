// The main menu's free chips: the daily spin of the wheel of fortune (its
// button, ready or counting down to the next spin, the 24-hour reset, the
// reminder, the spin and its prize) and the watch-and-earn bonus. These are
// the menu controller's wheel and gift handlers, kept in a component of
// their own on the menu's main panel; the menu controller hands the
// rewarded-video controller's three menu purposes on to it.
//
// Every prize is paid once: the wheel's by WheelAddChip or AddChipWheel,
// whichever comes first, or doubled by HandleSpin, never more than one of
// them; the bonus once per watched video, by ReklamAddChip or AddChipReklam.
#pragma once

#include <functional>

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/ui/Ui.h"
#include "game/menu/Rotate.h"
#include "game/profile/DateTime.h"

namespace game {

class DailyGift : public engine::Component<DailyGift> {
 public:
  static constexpr float kWheelReadyDelay = 0.3f;
  static constexpr float kReadyFontSize = 20.0f;
  static constexpr float kCountdownFontSize = 25.0f;

  DailyGift();

  // --- Scene objects ------------------------------------------------------
  engine::Ref<engine::UiImage> wheel;  // the wheel button's picture
  engine::Ref<engine::Button> wheelButton;
  engine::Ref<engine::Animator> spinAnim;      // the button's ready effect
  engine::Ref<engine::Text> timeText;          // under the button: ready, or the countdown
  engine::Ref<engine::GameObject> wheelShine;  // spins (its ShineRotate) while the wheel is up
  engine::Ref<engine::GameObject> wheelColor;  // the spinning wheel, with its Rotate
  engine::Ref<engine::Button> rewAdButton;     // watch and earn
  engine::Ref<engine::Text> rewAdText;
  engine::Ref<engine::Text> bonusText;     // "+N" on the chips that fly when the bonus is paid
  engine::Ref<engine::GameObject> canvas;  // the main panel; plays the bonus state

  // The local clock; tests set their own.
  std::function<DateTime()> now = LocalNow;

  // --- Handlers ---------------------------------------------------------
  // Starts the daily spin (the wheel button, enabled only while it is ready).
  void Collect();
  // 0.3 s after the spin starts: the wheel turns.
  void WheelReady();
  // Closes the wheel: no more turning, no more shine.
  void WheelGo();
  // The wheel's prize as won.
  void WheelAddChip();
  // After a video for RewardType::SpinWheel: the prize doubled.
  void HandleSpin();
  // A video has loaded: the watch-and-earn button says so.
  void RewAdButtonActivate();
  // After a video for RewardType::WatchAndEarn.
  void HandleWatchAndEarn();
  // The watch-and-earn bonus, level x 50.
  void ReklamAddChip();

  Rotate* rotate() const;

  // The wheel button's look and the 24-hour reset, every frame.
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool reklamOwed_ = false;  // a watched video's bonus not yet paid
  bool readyShown_ = false;  // the button shows the ready look (its state is played once)
  bool firstLook_ = true;
  bool clockLogged_ = false;
};

// The animation events of the wheel's and the menu's states.
class AnimatorEvent : public engine::Component<AnimatorEvent> {
 public:
  AnimatorEvent();
  engine::Ref<DailyGift> gift;

  void AddChipWheel();
  void AddChipReklam();

  void OnCloned(const engine::CloneMap& map) override { map.Remap(gift); }
};

}  // namespace game
