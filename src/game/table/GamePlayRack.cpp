// The chip rack: the denominations on offer, the dimming of the chips the
// free chips cannot pay for, and the way out when the chips have run out.
#include <array>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/betting/Chip.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/resources/ResourcePaths.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/ChipDenominations.h"
#include "game/table/rules/Levels.h"
#include "game/table/rules/QuickPlayRack.h"
#include "game/table/rules/RackDimming.h"
#include "game/table/rules/RewardTexts.h"
#include "game/table/rules/ThemedRack.h"

namespace game {

namespace {

// A tint on the chip's sprite, with white as the neutral value. ChangeColor uses the same grey, so
// both ways of dimming look alike.
const engine::Color kDimmed{0.68f, 0.68f, 0.68f, 1};
const engine::Color kUndimmed{1, 1, 1, 1};

// Null for an entry past the end, a destroyed object or one without a Chip. A negative entry
// becomes a huge number in the cast and fails the same size test.
Chip* RackChip(const std::vector<engine::Ref<engine::GameObject>>& chips, int entry) {
  if (std::size_t(entry) >= chips.size() || !chips[std::size_t(entry)]) return nullptr;
  return chips[std::size_t(entry)]->GetComponent<Chip>();
}

engine::SpriteRenderer* SpriteOf(Chip* chip) {
  return chip ? chip->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Value and picture are set together, because the dimming later reads the value back from the
// chip. The chip must not be null.
void SetDenomination(engine::World& world, Chip* chip, std::int32_t value) {
  chip->value = value;
  if (auto* sprite = SpriteOf(chip)) sprite->sprite = world.resources.LoadSprite(ChipSpritePath(value));
}

// The three looks of a rack chip.
void Show(Chip* chip) {
  SetShown(FirstChild(chip->gameObject()), true);
  SetTouchArea(chip->gameObject(), true);
  // The colour is left alone here: a chip dimmed earlier gets its right tint from the dimming run
  // that ChipChooser starts at its end.
  if (auto* sprite = SpriteOf(chip)) sprite->SetEnabled(true);
}
void Hide(Chip* chip) {
  SetShown(FirstChild(chip->gameObject()), false);
  SetTouchArea(chip->gameObject(), false);
  // The disabled sprite also serves as the mark of a hidden entry: the dimming and
  // RestoreRackTouches both look for it.
  if (auto* sprite = SpriteOf(chip)) sprite->SetEnabled(false);
}
void Dim(Chip* chip) {
  SetShown(FirstChild(chip->gameObject()), false);
  SetTouchArea(chip->gameObject(), false);
  // The sprite stays enabled, so the chip remains visible in grey and a later dimming run can
  // bring it back.
  if (auto* sprite = SpriteOf(chip)) sprite->color = kDimmed;
}
void Undim(Chip* chip) {
  SetShown(FirstChild(chip->gameObject()), true);
  SetTouchArea(chip->gameObject(), true);
  if (auto* sprite = SpriteOf(chip)) sprite->color = kUndimmed;
}

}  // namespace

// Sets the quick-play rack from what the player owns: denominations, places and the hidden
// entries, then the popup if nothing can be offered. It ends with a dimming run, which judges by
// the free chips alone.
void GamePlayController::ChipChooser() {
  auto& profile = *UltimateController::Instance();
  // Chips already bet count too, so placing a bet does not change the choice: 900 free with 100
  // bet gives the same rack as 1000 free with no bet.
  RackLayout layout = QuickPlayRack(profile.chips + profile.bet);
  for (int entry = 0; entry < kRackChips; ++entry) {
    Chip* chip = RackChip(chips, entry);
    if (!chip) continue;
    // The offered chips fill the entries from the front: with a count of 2, entries 0 and 1 are
    // shown and the others hidden.
    if (entry < layout.count) {
      SetDenomination(world(), chip, layout.values[std::size_t(entry)]);
      Show(chip);
      engine::Vec3 at{layout.xs[std::size_t(entry)], kRackY, 0};
      chip->gameObject()->localPosition = at;
      // initPos has to move along with the chip, or it would still name the place from an earlier
      // layout.
      chip->initPos = at;
    } else {
      Hide(chip);
    }
  }
  if (layout.count == 0) {
    const auto& culture = LocalizationManager::CurrentCulture();
    auto texts = QuickPlayOutOfChipsTexts(LocalizationManager::GetLocalizedText("watchAndWin", TextType::NORMAL),
                                          LocalizationManager::GetLocalizedText("continueWith", TextType::NORMAL),
                                          profile.level, culture);
    if (chipFinishPopUpTextCont) chipFinishPopUpTextCont->text = texts.textCont;
    if (chipFinishPopUpLeave) chipFinishPopUpLeave->text = texts.leave;
    SetShown(chipFinishPopUp.get(), true);
    PlayState(chipFinishPopUp.get(), "Come");
  }
  StartCoroutine(ChipChooserDynamicCoroutine());
}

// At a themed table the four stakes are fixed by the profile, so the chips keep their places. What
// changes with the balance is which of them are switched on.
void GamePlayController::ChipChooserTable() {
  auto& profile = *UltimateController::Instance();
  const std::array<std::int32_t, kRackChips> stakes{profile.tableBet1, profile.tableBet2, profile.tableBet3,
                                                    profile.tableBet4};
  for (int entry = kRackChips - 1; entry >= 0; --entry)
    if (Chip* chip = RackChip(chips, entry)) SetDenomination(world(), chip, stakes[std::size_t(entry)]);
  // As in ChipChooser, the bet counts as the player's money here.
  ThemedRack rack = ThemedRackOn(profile.chips + profile.bet, stakes);
  for (int entry = kRackChips - 1; entry >= 0; --entry) {
    Chip* chip = RackChip(chips, entry);
    if (!chip) continue;
    if (rack.on[std::size_t(entry)]) {
      SetShown(FirstChild(chip->gameObject()), true);
      if (auto* sprite = SpriteOf(chip)) sprite->SetEnabled(true);
      SetTouchArea(chip->gameObject(), true);
    } else {
      // Unlike Hide, this keeps the sprite, so a stake out of reach is still seen, greyed by
      // ChangeColor a little later.
      SetShown(FirstChild(chip->gameObject()), false);
      SetTouchArea(chip->gameObject(), false);
      StartCoroutine(ChangeColor(ObjectRef(chip->gameObject())));
    }
  }
  if (rack.popup) {
    const auto& culture = LocalizationManager::CurrentCulture();
    auto texts = ThemedOutOfChipsTexts(
        LocalizationManager::GetLocalizedText("watchAndWin", TextType::NORMAL),
        LocalizationManager::GetLocalizedText("continueWithOtherTables", TextType::NORMAL), profile.tableBet1,
        profile.chips, culture);
    if (chipFinishPopUpLeave) chipFinishPopUpLeave->text = texts.leave;
    if (chipFinishPopUpTextCont) chipFinishPopUpTextCont->text = texts.textCont;
    SetShown(chipFinishPopUp.get(), true);
    PlayState(chipFinishPopUp.get(), "Come");
  }
  // A stake switched on above may still be dimmed by this run, because it leaves out what is
  // already bet. With 100 free and 400 bet, a chip of 500 passes a test on the sum but not one on
  // the free chips.
  StartCoroutine(ChipChooserDynamicCoroutine());
}

void GamePlayController::ChipChooserDynamic() { StartCoroutine(ChipChooserDynamicCoroutine()); }

// Rates the chips now, but may apply the result after a short wait, by which time a newer run can
// have started. The counter rackDimmings_ lets the newest run win.
engine::Routine GamePlayController::ChipChooserDynamicCoroutine() {
  // Entries without a chip keep the value 0.
  std::array<std::int32_t, kRackChips> values{};
  for (int entry = 0; entry < kRackChips; ++entry)
    if (Chip* chip = RackChip(chips, entry)) values[std::size_t(entry)] = chip->value;
  RackDimming dimming = DimmedCount(UltimateController::Instance()->chips, values);
  // If runs 7 and 8 start within the wait, run 7 wakes to find the counter at 8 and stops, and run
  // 8 sets the looks.
  const int dimmingNumber = ++rackDimmings_;
  if (!dimming.immediate) co_await engine::WaitForSeconds{0.02f};
  // A chip taken back within the wait must not be undone by this older
  // reading: the rack would stay dimmed, with nothing left to undim it.
  if (dimmingNumber != rackDimmings_) co_return;
  for (int entry = 0; entry < kRackChips; ++entry) {
    Chip* chip = RackChip(chips, entry);
    auto* sprite = SpriteOf(chip);
    if (!sprite || !sprite->enabled()) continue;  // hidden entries stay hidden
    if (IsDimmed(dimming, entry))
      Dim(chip);
    else
      Undim(chip);
  }
}

// Greys a themed chip after a delay. While _start is set, a run skips the long wait of 1.1 seconds
// and then clears the flag, so later runs wait it out.
engine::Routine GamePlayController::ChangeColor(ObjectRef go) {
  co_await engine::WaitForSeconds{0.00005f};
  if (!_start) co_await engine::WaitForSeconds{1.1f};
  if (auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->color = kDimmed;
  if (_start) _start = false;
}

// For a balance that changes outside the normal flow, such as a level-up reward: the rack is
// chosen afresh so that newly affordable chips come back.
void GamePlayController::RefreshRack() {
  // Only while bets are open: in a hand the rack is away and comes back with the next bet.
  if (_gameState != GameState::Start || _isDealButtonActive) return;
  if (UltimateController::Instance()->isTableGame)
    ChipChooserTable();
  else
    ChipChooser();
}

// The popup's leave button has two meanings. At a themed table it goes to the main menu by way of
// GoMainMenu; in quick play the player gets a reward by level and stays.
void GamePlayController::ChipFinishLeave() {
  auto& profile = *UltimateController::Instance();
  if (profile.isTableGame) {
    GoMainMenu();
    return;
  }
  Wallet(profile).Credit(OutOfChipsLeaveReward(profile.level), ChipFlow::OutOfChipsLeave);
  // After the credit, so that the rack is built from the new balance.
  ChipChooser();
}

void GamePlayController::HandleRew() {
  auto& profile = *UltimateController::Instance();
  if (profile.isTableGame) {
    // The target is tableBet1, the stake of rack entry 0, whereas quick play credits an amount
    // that depends on the level.
    Wallet(profile).TopUpTo(double(profile.tableBet1), ChipFlow::OutOfChipsVideo);
    ChipChooserTable();
  } else {
    Wallet(profile).Credit(OutOfChipsVideoReward(profile.level), ChipFlow::OutOfChipsVideo);
    ChipChooser();
  }
}

}  // namespace game
