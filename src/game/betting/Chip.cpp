/*
 * Turns touches into chips that move between the rack, the main bet and the side bet, and keeps
 * the player's stake in step with them. A touched rack chip clones itself; the clone follows the
 * finger until Release picks the outcome from where it was dropped. The bet methods then book the
 * value through Wallet, reparent the chip and shift the stack counters, and routines fly chips to
 * their place or off to be destroyed. The chips coordinate through the shared UltimateController,
 * which holds the free chips, the one-chip hold and the top order of both stacks.
 */
#include "game/betting/Chip.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/widgets/SceneRefs.h"

namespace game {

namespace {

// Compared with squared lengths, so 1e-10 means within 0.00001 units.
constexpr float kAtRest = 1e-10f;
constexpr int kHeldOrder = 100;
constexpr float kTapSlack = 0.5f;
constexpr float kTapSpread = 0.34f;
constexpr float kOnSpotZ = -0.3f;
const engine::Vec3 kBelowTable{0, -7, 0};

// The match is exact: a rack object under another name makes no copies.
bool IsRackName(const std::string& name) {
  return name == "Chip1" || name == "Chip2" || name == "Chip3" || name == "Chip4";
}

// An unset area contains nothing, and z is ignored.
bool InArea(const engine::Ref<engine::BoxCollider2D>& area, engine::Vec3 p) {
  return area && area->bounds().Contains({p.x, p.y});
}

void PlayIfSoundOn(const engine::Ref<engine::AudioSource>& source) {
  auto* profile = UltimateController::Instance();
  if (source && profile && profile->sound) source->Play();
}

}  // namespace

// The animation player goes off here and Update turns it on again for copies, so it stays off on
// rack chips.
void Chip::Start() {
  initPos = gameObject()->localPosition;
  touchdetector = engine::Ref<engine::BoxCollider2D>(gameObject()->GetComponent<engine::BoxCollider2D>());
  SetAnimatorEnabled(gameObject(), false);
}

void Chip::OnDisable() {
  CancelInvoke();
  StopAllCoroutines();
  // A chip that goes while held (the table left mid-drag) lets go of the
  // one-chip-at-a-time hold, or no chip could ever be picked up again.
  if (touchFlag || flag) {
    touchFlag = flag = false;
    if (auto* profile = UltimateController::Instance()) profile->istouched = false;
  }
}

int Chip::SortingOrder() const { return SortingOrderOf(gameObject()); }
void Chip::SetSortingOrder(int order) { game::SetSortingOrder(gameObject(), order); }

// The chip follows the finger after HandleTouch, which refreshes realWorldPos and may release the
// chip; a released chip has lost touchFlag and is not pulled back to the finger. Clearing
// dontDestroy removes the chip at the end of its next Update.
void Chip::Update() {
  UpdateStackTouch();
  if (!check) SetAnimatorEnabled(gameObject(), true);
  HandleTouch();
  if (touchFlag && !check) gameObject()->localPosition = realWorldPos;
  if (!dontDestroy) world().Destroy(gameObject());
}

// Keeps just the top chip of each stack touchable: the one whose drawing order equals that stack's
// counter. With chips at orders 5, 6 and 7 on the main bet and the counter at 7, the chip at 7 is
// enabled and the other two are disabled.
void Chip::UpdateStackTouch() {
  auto* profile = UltimateController::Instance();
  // Chips in the hand or in flight are skipped, as they are not at their bet position yet. An
  // unplaced chip still has the far-off default (10, 10, 20).
  if (!profile || (_betPos - gameObject()->localPosition).SqrLength() >= kAtRest) return;
  int order = SortingOrder();
  auto* area = touchdetector.get();
  if (!area) return;
  if (order == profile->chipSortingOrder && normalBet)
    area->SetEnabled(true);
  else if (order != profile->chipSortingOrder && !sideBet)
    area->SetEnabled(false);
  if (order == profile->chipSortingOrderSide && sideBet)
    area->SetEnabled(true);
  else if (order != profile->chipSortingOrderSide && !normalBet)
    area->SetEnabled(false);
}

// Runs on every chip each frame, so each one decides for itself whether the touch concerns it.
// Unless exactly one finger is down nothing changes, and a held chip waits at its last position.
void Chip::HandleTouch() {
  auto& input = world().input;
  auto* profile = UltimateController::Instance();
  if (input.touchCount() != 1 || !profile) return;
  const engine::Touch& touch = input.GetTouch(0);

  // Set on any chip during a single touch, not just the held one; Release clears it again for a
  // tap.
  dragged = true;
  if (auto* camera = world().mainCamera())
    realWorldPos = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 10});

  // Chips are picked up by a touch that begins on them (a finger sliding over
  // the stack takes nothing), never by one that began on the interface, and
  // only while bets are open: once the deal is pressed the stake is the hand's.
  bool mayPickUp = (touch.phase == engine::TouchPhase::Began || touchFlag) && !world().events().IsPointerOverUi() &&
                   (!gamePlayController || gamePlayController->BetsOpen());
  auto* hit = mayPickUp ? world().physics().TopHitAtTouch(0) : nullptr;
  // `flag` stops a chip that is already held from being picked up again on each later frame of the
  // same touch.
  if (hit && hit->gameObject() == gameObject() && !flag) {
    // lastControl limits a rack chip to one copy per touch; it is armed again when the touch ends.
    if (check && lastControl && IsRackName(gameObject()->name)) {
      lastControl = false;
      // A chip the free chips cannot pay for makes no copy, even before the
      // rack's dimming has caught up with the last change.
      if (double(value) <= profile->chips) {
        engine::GameObject* copy = world().Instantiate(*gameObject(), gameObject()->parent());
        copy->localPosition = initPos;
        copy->localEulerAngles = {0, 0, 0};
        auto* code = copy->GetComponent<Chip>();
        // The copy is no rack chip and starts out held. Its touchFlag lets it pass the pick-up
        // test in later frames, when the touch is no longer in its Began phase, and so take the
        // shared hold below.
        code->check = false;
        code->touchFlag = true;
        code->initPos = initPos;
        dummy = engine::Ref<engine::GameObject>(copy);
        dummyCode = engine::Ref<Chip>(code);
        // The name must match the one exposed in the constructor. OnDisable cancels the call.
        Invoke("TapControl", 0.3f);
      }
    } else if (!profile->istouched) {
      profile->istouched = true;
      SetSortingOrder(kHeldOrder);
      touchFlag = true;
      flag = true;
    }
  }

  if (touch.phase == engine::TouchPhase::Ended) {
    if (check) {
      lastControl = true;
    } else if (touchFlag) {
      Release();
    }
  }
}

// Settles a dropped chip. The branches are tried in order: onto the main bet, off it, onto the
// side bet, off it, a tap in the rack, then everything dropped elsewhere. iAmIn and iAmInSideBet
// are updated here, not in the bet methods.
void Chip::Release() {
  auto* profile = UltimateController::Instance();
  engine::LogInfo("clikcfinished");
  touchFlag = flag = false;
  profile->istouched = false;
  engine::Vec3 at = gameObject()->localPosition;
  bool inMain = InArea(betCollider, at);
  bool inSide = InArea(sideBetCollider, at);
  // A tap ends within 0.5 of the start on both axes and outside both bet areas: an offset of (0.3,
  // 0.4) is a tap, (0.6, 0) is a drag.
  if (std::fabs(at.x - initPos.x) <= kTapSlack && std::fabs(at.y - initPos.y) <= kTapSlack && !inMain && !inSide)
    dragged = false;
  // Chips coming from the rack need free chips to cover them.
  bool affordable = double(value) <= profile->chips;

  // A chip coming from the side bet is already staked, so it needs no free chips to change spots.
  if (inMain && dragged && !iAmIn && (iAmInSideBet || affordable)) {
    engine::LogInfo("increase bet");
    iAmIn = true;
    gameObject()->localPosition.z = kOnSpotZ;
    _betPos = gameObject()->localPosition;
    if (iAmInSideBet) {
      DecreaseSide(true);
      iAmInSideBet = false;
    } else {
      IncreaseBet();
    }
  } else if (inMain && iAmIn) {
    engine::LogInfo("decrease bet");
    DecreaseBet(false);
    iAmIn = false;
    ExitMove();
  } else if (inSide && dragged && !iAmInSideBet && (iAmIn || affordable)) {
    engine::LogInfo("increase side");
    iAmInSideBet = true;
    gameObject()->localPosition.z = kOnSpotZ;
    _betPos = gameObject()->localPosition;
    if (iAmIn) {
      DecreaseBet(true);
      iAmIn = false;
    } else {
      IncereaseSide(false);
    }
  } else if (inSide && iAmInSideBet) {
    engine::LogInfo("decrease side");
    DecreaseSide(false);
    iAmInSideBet = false;
    StartCoroutine(MoverFast(engine::Ref<engine::GameObject>(gameObject()), initPos));
  } else if (!dragged && affordable && !iAmIn && !iAmInSideBet) {
    engine::LogInfo("tap -- increase bet");
    iAmIn = true;
    // _betPos is local to the stack's parent, so the chip moves under that parent before the
    // flight is aimed.
    if (parentChip) gameObject()->SetParent(parentChip.get(), true);
    x = world().random.Range(-kTapSpread, kTapSpread);
    y = world().random.Range(-kTapSpread, kTapSpread);
    _betPos = {x, y, kOnSpotZ};
    StartCoroutine(Mover(engine::Ref<engine::GameObject>(gameObject()), _betPos));
    IncreaseBet();
  } else if (iAmIn) {
    engine::LogInfo("decrease bet");
    DecreaseBet(false);
    iAmIn = false;
    ExitMove();
  } else {
    // Reached by side-bet chips dropped off both areas and by chips that were never staked, such
    // as one the free chips cannot cover. Either way the chip flies back and is destroyed.
    if (iAmInSideBet) {
      engine::LogInfo("decrease side");
      DecreaseSide(false);
      iAmInSideBet = false;
    } else {
      engine::LogInfo("dragged");
    }
    StartCoroutine(MoverFast(engine::Ref<engine::GameObject>(gameObject()), initPos));
  }
  dragged = false;
}

// Stakes a chip that comes from the rack. Its touch area goes off until the chip rests on the
// stack, where Mover or UpdateStackTouch turns it on.
void Chip::IncreaseBet() {
  auto& profile = *UltimateController::Instance();
  sideBet = false;
  normalBet = true;
  Wallet(profile).Place(BetSpot::Main, double(value));
  if (parentChip) gameObject()->SetParent(parentChip.get(), true);
  PlayState(gameObject(), "ScaleBet+");
  if (gamePlayController) gamePlayController->ChipChooserDynamic();
  if (touchdetector) touchdetector->SetEnabled(false);
  // The counter rises first, so the new chip's order equals it and marks the chip as top: from 5
  // it goes to 6 and the chip is drawn at 6.
  profile.chipSortingOrder += 1;
  SetSortingOrder(profile.chipSortingOrder);
  PlayIfSoundOn(chip1);
}

// The side-bet twin of IncreaseBet, with its own counter and parent. The argument is ignored.
void Chip::IncereaseSide(bool) {
  auto& profile = *UltimateController::Instance();
  sideBet = true;
  normalBet = false;
  Wallet(profile).Place(BetSpot::Side, double(value));
  PlayState(gameObject(), "Scale-");
  if (parentChipSideBet) gameObject()->SetParent(parentChipSideBet.get(), true);
  if (gamePlayController) gamePlayController->ChipChooserDynamic();
  if (touchdetector) touchdetector->SetEnabled(false);
  profile.chipSortingOrderSide += 1;
  SetSortingOrder(profile.chipSortingOrderSide);
  PlayIfSoundOn(chip1);
}

// With `side` true the stake moves to the side bet and the chip stays in play; otherwise the value
// goes back to the player and the chip flies off.
void Chip::DecreaseBet(bool side) {
  auto& profile = *UltimateController::Instance();
  if (side) {
    sideBet = true;
    normalBet = false;
    Wallet(profile).Move(BetSpot::Main, BetSpot::Side, double(value));
    PlayState(gameObject(), "Scale-");
    if (parentChipSideBet) gameObject()->SetParent(parentChipSideBet.get(), true);
    // One stack loses its top as the other gains one. With main at 6 and side at 2, they become 5
    // and 3, the chip is drawn at 3, and the main chip at 5 becomes touchable.
    profile.chipSortingOrder -= 1;
    profile.chipSortingOrderSide += 1;
    SetSortingOrder(profile.chipSortingOrderSide);
    PlayIfSoundOn(chip1);
    return;
  }
  sideBet = normalBet = false;
  Wallet(profile).TakeBack(BetSpot::Main, double(value));
  ExitMove();
  if (touchdetector) touchdetector->SetEnabled(false);
  profile.chipSortingOrder -= 1;
  if (gamePlayController) gamePlayController->ChipChooserDynamic();
  PlayIfSoundOn(chip2);
}

// Mirrors DecreaseBet: `normal` true moves the stake to the main bet, false takes it back.
void Chip::DecreaseSide(bool normal) {
  auto& profile = *UltimateController::Instance();
  if (normal) {
    sideBet = false;
    normalBet = true;
    Wallet(profile).Move(BetSpot::Side, BetSpot::Main, double(value));
    PlayState(gameObject(), "Scale+");
    if (parentChip) gameObject()->SetParent(parentChip.get(), true);
    profile.chipSortingOrder += 1;
    profile.chipSortingOrderSide -= 1;
    SetSortingOrder(profile.chipSortingOrder);
    PlayIfSoundOn(chip1);
    return;
  }
  sideBet = normalBet = false;
  Wallet(profile).TakeBack(BetSpot::Side, double(value));
  PlayState(gameObject(), "Scale+");
  ExitMove();
  if (touchdetector) touchdetector->SetEnabled(false);
  profile.chipSortingOrderSide -= 1;
  if (gamePlayController) gamePlayController->ChipChooserDynamic();
  PlayIfSoundOn(chip2);
}

// A chip whose start is its bet position has nowhere to fly back to, so it leaves below the table
// instead. MoverFast destroys it on arrival.
void Chip::ExitMove() {
  engine::Vec3 target = (initPos - _betPos).SqrLength() < kAtRest ? kBelowTable : initPos;
  StartCoroutine(MoverFast(engine::Ref<engine::GameObject>(gameObject()), target));
}

void Chip::TapControl() { flag = false; }

// Both keep x and z and leave the chip in place at the end. The spin is added per step, not per
// second, so its speed depends on the frame rate.
void Chip::GoPlayer() { StartCoroutine(Rotate(-10.0f, -15.0f)); }
void Chip::GoDealer() { StartCoroutine(Rotate(10.0f, 15.0f)); }

// One step a frame towards `target` at `speed`; false when the object is gone.
static engine::Routine StepChip(engine::Ref<engine::GameObject> go, engine::Vec3 target, float speed,
                                float degreesPerStep, bool* arrived) {
  // The object is looked up again after each wait because it may have been destroyed meanwhile.
  // `arrived` points into the awaiting routine, which must outlive this one.
  for (;;) {
    co_await engine::WaitForSeconds{0.00002f};
    engine::GameObject* object = go.get();
    if (!object) co_return;
    // At 10 units/s and a frame of 0.02 s, a step is 0.2 units.
    object->localPosition = engine::MoveTowards(object->localPosition, target, speed * object->world().time.deltaTime);
    object->localEulerAngles.z += degreesPerStep;
    if ((object->localPosition - target).SqrLength() < kAtRest) {
      *arrived = true;
      co_return;
    }
  }
}

engine::Routine Chip::Mover(engine::Ref<engine::GameObject> go, engine::Vec3 pos) {
  bool arrived = false;
  co_await StepChip(go, pos, 10.0f, 0.0f, &arrived);
  // Without an arrival the object is gone, so there is nothing to switch on.
  if (!arrived) co_return;
  SetTouchArea(go.get(), true);
  SetAnimatorEnabled(go.get(), true);
}

engine::Routine Chip::MoverFast(engine::Ref<engine::GameObject> go, engine::Vec3 pos) {
  bool arrived = false;
  co_await StepChip(go, pos, 20.0f, 0.0f, &arrived);
  if (arrived) world().Destroy(gameObject());
}

engine::Routine Chip::Rotate(float targetY, float degreesPerStep) {
  engine::Vec3 start = gameObject()->localPosition;
  bool arrived = false;
  co_await StepChip(engine::Ref<engine::GameObject>(gameObject()), {start.x, targetY, start.z}, 10.0f, degreesPerStep,
                    &arrived);
}

// A new reference in Chip must be added to one of these two lists, or clones will not have it
// remapped.
void Chip::OnCloned(const engine::CloneMap& map) {
  ForEachSceneRef(RemapRefs{map});
  ForEachPlayRef(RemapRefs{map});
}

}  // namespace game
