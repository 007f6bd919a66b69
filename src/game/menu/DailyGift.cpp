/*
 * Runs the daily spin from the tap to the payout, and pays the watched-video bonus. Collect marks
 * the spin as taken and saves before anything turns, WheelReady starts the wheel after a short
 * delay, and WheelAddChip or HandleSpin then takes the prize out of Rotate. Update draws the
 * button from the profile's giftTaken and time while the panel is shown, and clears giftTaken once
 * the wait is over. AnimatorEvent passes animation events on to the two payout methods.
 */
#include "game/menu/DailyGift.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/rules/DailySpin.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/services/AnalyticsReports.h"
#include "game/services/Reminders.h"
#include "game/table/SceneOps.h"
#include "game/widgets/ambient/ShineRotate.h"

namespace game {
namespace {

constexpr engine::Color kReadyTint{1, 1, 1, 1};
constexpr engine::Color kWaitingTint{0.68f, 0.68f, 0.68f, 1};

void SetShineTurning(const engine::Ref<engine::GameObject>& shine, bool on) {
  if (auto* s = shine ? shine->GetComponent<ShineRotate>() : nullptr) s->SetEnabled(on);
}

}  // namespace

DailyGift::DailyGift() {
  // Collect schedules WheelReady by this string, so the two spellings must match.
  Expose("WheelReady", &DailyGift::WheelReady);
  Expose("WheelGo", &DailyGift::WheelGo);
  Expose("WheelAddChip", &DailyGift::WheelAddChip);
  Expose("ReklamAddChip", &DailyGift::ReklamAddChip);
}

Rotate* DailyGift::rotate() const { return wheelColor ? wheelColor->GetComponent<Rotate>() : nullptr; }

void DailyGift::Update() {
  auto* profile = UltimateController::Instance();
  if (!profile) return;
  // One reading of the clock serves the whole step, so the start check, the countdown and the
  // reset agree on the time.
  const DateTime at = now();
  if (profile->giftTaken) {
    // A start ahead of the clock (set back since, or a damaged save) counts from now.
    const DateTime counted = CountedSpinStart(profile->time, at);
    if (counted != profile->time) {
      // The message is logged once per component, while the correction is made whenever it is
      // needed.
      if (!clockLogged_)
        engine::LogError("daily spin: its start lies ahead of the clock or out of range; counted from now");
      clockLogged_ = true;
      profile->time = counted;
    }
  }
  // A canvas that was never set counts as shown, so the button still works without one.
  const bool panelShown = !canvas || canvas->activeInHierarchy();
  if (!profile->giftTaken && panelShown) {
    if (wheel) wheel->color = kReadyTint;
    if (wheelButton) wheelButton->interactable = true;
    if (timeText) {
      timeText->text = LocalizationManager::GetLocalizedText("spinReady", TextType::NORMAL);
      timeText->fontSize = timeText->maxSize = kReadyFontSize;
    }
    if (!readyShown_ || firstLook_) PlayState(spinAnim ? spinAnim->gameObject() : nullptr, "SpinReady");
    readyShown_ = true;
  } else if (panelShown) {
    // readyShown_ starts false, so without firstLook_ a menu opened during the wait would not play
    // this state.
    if (readyShown_ || firstLook_) PlayState(spinAnim ? spinAnim->gameObject() : nullptr, "New State");
    readyShown_ = false;
    if (wheel) wheel->color = kWaitingTint;
    if (wheelButton) wheelButton->interactable = false;
    if (timeText) {
      timeText->text = SpinCountdown(profile->time, at);
      timeText->fontSize = timeText->maxSize = kCountdownFontSize;
    }
  }
  // While the panel is hidden the first look stays pending, so the right state is still played
  // when the panel appears.
  if (panelShown) firstLook_ = false;
  // Runs after the drawing, so the frame in which the wait ends still shows the countdown and the
  // next one shows the button ready. It does not depend on the panel being shown, so the spin also
  // falls due behind other panels.
  if (profile->giftTaken && SpinWaitOver(profile->time, at)) profile->giftTaken = false;
}

void DailyGift::Collect() {
  auto* profile = UltimateController::Instance();
  if (!profile || profile->giftTaken) return;  // one spin per 24 hours, however often it is tapped
  if (auto* service = profile->notificationService())
    RemindSpin(profile->notifications, *service, [](std::string_view key) {
      return LocalizationManager::GetLocalizedText(key, TextType::NORMAL);
    });
  profile->time = now();
  profile->giftTaken = true;
  // Kept at once: a crash during the spin must not give the day's spin back.
  profile->Save();
  SetShineTurning(wheelShine, true);
  if (auto* r = rotate()) r->TextArrange();
  Invoke("WheelReady", kWheelReadyDelay);
}

void DailyGift::WheelReady() {
  Rotate* r = rotate();
  if (!r) return;
  r->SetEnabled(true);
  // The first spin begins as the component first runs; a later one in the
  // same menu (the menu left open for a day) begins afresh here.
  if (r->hasRun()) r->Begin();
}

void DailyGift::WheelGo() {
  if (Rotate* r = rotate()) r->SetEnabled(false);
  SetShineTurning(wheelShine, false);
  auto* profile = UltimateController::Instance();
  if (profile && profile->wheeltmp && wheelShine) profile->wheeltmp->SetParent(wheelShine.get());
}

void DailyGift::WheelAddChip() {
  Rotate* r = rotate();
  // A missing Rotate reads as a prize of 0 and ends at the same check as a prize already taken.
  const std::int32_t prize = r ? r->TakePrize() : 0;
  if (prize <= 0) return;  // paid already, or not won yet
  if (auto* profile = UltimateController::Instance()) Wallet(*profile).Credit(prize, ChipFlow::WheelPrize);
}

void DailyGift::HandleSpin() {
  Rotate* r = rotate();
  const std::int32_t prize = r ? r->TakePrize() : 0;
  if (prize <= 0) {
    engine::LogInfo("wheel: the doubled prize finds no prize waiting; nothing paid");
    return;
  }
  // The doubling is done in double, so a prize above 1,073,741,823 does not overflow 32 bits.
  if (auto* profile = UltimateController::Instance())
    Wallet(*profile).Credit(2.0 * double(prize), ChipFlow::WheelVideo);
  // r cannot be null here: without a Rotate the prize was 0 and the method has already returned.
  PlayState(r->canvas.get(), "WheelCollect");
  WheelGo();
}

void DailyGift::RewAdButtonActivate() {
  if (rewAdText) rewAdText->text = LocalizationManager::GetLocalizedText("watchAndEarn", TextType::NORMAL);
}

void DailyGift::HandleWatchAndEarn() {
  reklamOwed_ = true;
  // At level 12 this reads "+600", the sum ReklamAddChip credits later if the level has not
  // changed by then.
  if (auto* profile = UltimateController::Instance(); profile && bonusText)
    bonusText->text = "+" + std::to_string(std::int64_t(double(profile->level) * 50.0));
  PlayState(canvas.get(), "ReklamIdleActive");
  if (rewAdButton) rewAdButton->interactable = false;
  if (rewAdText) rewAdText->text = LocalizationManager::GetLocalizedText("notAvail", TextType::NORMAL);
}

void DailyGift::ReklamAddChip() {
  if (!reklamOwed_) return;  // once per watched video
  reklamOwed_ = false;
  auto* profile = UltimateController::Instance();
  if (profile) Wallet(*profile).Credit(double(profile->level) * 50.0, ChipFlow::MainMenuBonus);
}

// A scene reference added to the class needs its line here too, or the clone keeps the reference
// it copied.
void DailyGift::OnCloned(const engine::CloneMap& map) {
  map.Remap(wheel);
  map.Remap(wheelButton);
  map.Remap(spinAnim);
  map.Remap(timeText);
  map.Remap(wheelShine);
  map.Remap(wheelColor);
  map.Remap(rewAdButton);
  map.Remap(rewAdText);
  map.Remap(bonusText);
  map.Remap(canvas);
}

AnimatorEvent::AnimatorEvent() {
  Expose("AddChipWheel", &AnimatorEvent::AddChipWheel);
  Expose("AddChipReklam", &AnimatorEvent::AddChipReklam);
}

void AnimatorEvent::AddChipWheel() {
  if (auto* g = gift.get()) g->WheelAddChip();
}

void AnimatorEvent::AddChipReklam() {
  if (auto* g = gift.get()) g->ReklamAddChip();
}

}  // namespace game
