// The table's life cycle and its per-frame step.
#include "game/table/GamePlayController.h"

#include <string>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Log.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/resources/ResourcePaths.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/Cards.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/HandTotals.h"
#include "game/table/rules/Payouts.h"
#include "game/widgets/SceneRefs.h"

namespace game {

namespace {

// The card before a hand's first empty slot.
engine::GameObject* LastCard(const std::array<engine::Ref<engine::GameObject>, GamePlayController::kHandSlots>& hand) {
  // Stays null for an empty hand, so a caller must check the first slot before using the result.
  engine::GameObject* last = nullptr;
  for (auto& slot : hand) {
    if (!slot) break;
    last = slot.get();
  }
  return last;
}

HandTotals Totals(std::int32_t soft, std::int32_t hard, bool hasAce) { return {soft, hard, hasAce}; }

}  // namespace

// Registers the methods that are called by name. The strings must match those passed to Invoke and
// CancelInvoke, such as "Stand" or "ActivationPlayer".
GamePlayController::GamePlayController() {
  Expose("StateChange", &GamePlayController::StateChange);
  Expose("StartOver", &GamePlayController::StartOver);
  Expose("Shuffling", &GamePlayController::Shuffling);
  Expose("AnimCancel", &GamePlayController::AnimCancel);
  Expose("Stand", &GamePlayController::Stand);
  Expose("ActivationPlayer", &GamePlayController::ActivationPlayer);
  Expose("ActivationSplit", &GamePlayController::ActivationSplit);
  Expose("ActivationDealer", &GamePlayController::ActivationDealer);
}

// Checks the scene and prepares the table before Start. Unset scene references are logged and the
// table carries on, which is why later code tests references before use; a missing profile
// switches the component off.
void GamePlayController::Awake() {
  UnsetRefs unset;
  ForEachSceneRef(unset);
  for (const auto& name : unset.names) engine::LogError("in game: the scene did not set " + name);
  auto* profile = UltimateController::Instance();
  if (!profile) {
    engine::LogError("in game: no player profile, the table cannot run");
    SetEnabled(false);
    return;
  }
  if (dealButton) PlayState(dealButton->gameObject(), "Deal");
  if (profile->currentBg < 1 || profile->currentBg > 6)
    engine::LogError("in game: the background number " + std::to_string(profile->currentBg) +
                     " is out of range; the table opens on 3");
  // Set whatever number the profile held, and before ChooseBg runs; the check above decides only
  // whether an error is logged.
  profile->currentBg = 3;
  ChooseBg();
  _winCond = WinCondition::NotSet;
  // Written in both cases, so a fast scale left by an earlier table does not carry over into
  // normal play.
  world().time.timeScale = profile->fastMode ? kFastModeScale : 1.0f;
  // The side bet is offered with 6 or 8 decks only. For other counts its collider goes off, so it
  // takes no touch, and its spot and glows are hidden; the size checks allow for shorter lists.
  if (profile->deckCount != 6 && profile->deckCount != 8) {
    if (sideBetCollider) sideBetCollider->SetEnabled(false);
    if (chips.size() > 5) SetShown(chips[5].get(), false);
    SetShown(glowSideBet.get(), false);
    if (glows.size() > 1) SetShown(glows[1].get(), false);
  }
  async = world().LoadSceneAsync(kMenuScene);
  // Holds the menu back while it loads behind the running table; otherwise it could take over as
  // soon as it is ready.
  async->allowSceneActivation = false;
}

// Sets up the rack and sound for the kind of game, places the shoe, then resets the round and
// opens the bets. It reads the profile without a check and relies on Awake having found one.
void GamePlayController::Start() {
  auto& profile = *UltimateController::Instance();
  if (profile.isTableGame) {
    ChipChooserTable();
    CheckSoundMusicTable();
  } else {
    ChipChooser();
    CheckSoundMusic();
  }

  if (kartTutan) {
    kartTutan->sprite = world().resources.LoadSprite(ShoeSpritePath(profile.currentDeck));
    if (cameraOrtho && kartTutanCanvas) {
      // The marker lives in interface coordinates and the shoe picture in the world, so the point
      // goes from canvas to screen to world. The depth is then fixed rather than taken from the
      // camera.
      engine::Vec3 marker = kartTutanCanvas->position();
      engine::Vec2 screen = engine::CanvasToScreen({marker.x, marker.y});
      engine::Vec3 at = cameraOrtho->ScreenToWorldPoint({screen.x, screen.y, 0});
      kartTutan->gameObject()->localPosition = {at.x, at.y, 8.484375f};
    }
  }

  _gameState = GameState::Start;
  profile.istouched = false;  // no chip is held at a table that has just opened
  Wallet(profile).OpenBets();
  // The dealing position returns to 0 before BuildShoe makes the new shoe, so the two start
  // together.
  place = placeComp = _index = _splitHitCount = 0;
  _isSplittable = _splitted = false;
  BuildShoe();
  engine::LogInfo("in game start");
}

// Runs once a frame: caps the amounts, refreshes the labels, then acts on the round's state.
// Routines and button handlers mostly just change _gameState; the buttons and the end of the round
// follow from it here.
void GamePlayController::Update() {
  auto* profilePtr = UltimateController::Instance();
  if (!profilePtr) return;
  auto& profile = *profilePtr;

  // The caps: a balance that reaches the top stays there.
  if (Wallet(profile).Cap())
    if (auto* analytics = Analytics(world())) ReportMaxChipAmountReached(*analytics);
  for (double* amount : {&profile.highestBet, &profile.highestGain}) {
    if (*amount >= kChipCap) {
      *amount = kChipCap;
      if (auto* analytics = Analytics(world())) ReportMaxChipAmountReached(*analytics);
    }
  }

  // The value compared includes whether the hand is over, not just its totals. A hand that ends
  // with unchanged numbers therefore still gets a new label, showing one total.
  if (_showDealerValue)
    shownDealerScore_.Show(scoreDealerValue.get(), Score{Totals(_compValue, _compValue2, _hasAceComp), DealerHandOver()},
                           [](const Score& s) { return ScoreLabel(s.hand, s.over); });
  if (ses) ses->SetEnabled(profile.sound);
  const auto amount = [](double v) { return LocalizationManager::CurrentCulture().FormatN0(v); };
  shownChips_.Show(chipText.get(), profile.chips, amount);
  shownBet_.Show(chipCountValue.get(), profile.bet, amount);
  if (_paused) StripStep();

  PlaceScoreLabels();
  auto label = [](const Score& s) { return ScoreLabel(s.hand, s.over); };
  shownPlayerScore_.Show(scorePlayerValue.get(), Score{Totals(_playerValue, _playerValue2, _hasAce), PlayerHandOver(false)},
                         label);
  shownSplitScore_.Show(scoreSplitPlayerValue.get(),
                        Score{Totals(_splitPlayerValue, _splitPlayerValue2, _hasAceSplit), PlayerHandOver(true)}, label);

  auto interactable = [](const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
  };
  switch (_gameState) {
    case GameState::Start:
      // Needs a stake on the table and no deal already under way, so a second press cannot start
      // another.
      interactable(dealButton, profile.bet != 0 && !_isDealButtonActive);
      break;
    case GameState::FirstDeal:
      for (auto* button : {&hitButton, &standButton, &doubleButton, &surrenderButton, &splitButton})
        if (*button) SetShown((*button)->gameObject(), true);
      interactable(hitButton, true);
      interactable(standButton, true);
      // Surrender is for a hand not yet split.
      interactable(surrenderButton, !_splitted);
      interactable(splitButton, false);
      interactable(doubleButton, false);
      // A 21 that will stand by itself leaves just the stand button active, which lets the player
      // skip the wait. Double and split were switched off above and stay off.
      if (_autoStand) {
        interactable(hitButton, false);
        interactable(surrenderButton, false);
      } else if (profile.bet <= profile.chips) {
        // Doubling and splitting both cost a second stake equal to the bet, so both need it in
        // free chips; a split also needs a hand marked as splittable.
        interactable(doubleButton, true);
        interactable(splitButton, _isSplittable);
      }
      break;
    // The hand has taken a card, so the choices tied to the first deal are gone and hit and stand
    // remain.
    case GameState::TwoPlusDeal:
      interactable(hitButton, true);
      interactable(standButton, true);
      interactable(doubleButton, false);
      interactable(surrenderButton, false);
      interactable(splitButton, false);
      break;
    case GameState::Continue:
    case GameState::DealerMove:
      // While cards move or the dealer plays, all five are off; the action methods also test the
      // state themselves.
      for (auto* button : {&hitButton, &standButton, &doubleButton, &surrenderButton, &splitButton})
        interactable(*button, false);
      break;
    case GameState::End:
      EndStep();
      // The state stays at End over many frames. EndStep runs on each of them, but the flag lets
      // the round be counted as settled once.
      if (!_flag3) {
        _flag3 = true;
        RoundSettled();
      }
      break;
    case GameState::Split:
      // The same kind of guard: without it, every frame spent in this state would start another
      // settlement routine.
      if (!_flag5) {
        _flag5 = true;
        StartCoroutine(SplitCoroutine());
      }
      break;
    case GameState::Tutorial:
    case GameState::Insurance:
    case GameState::Shuffle:
      break;
  }
}

bool GamePlayController::PlayerHandOver(bool splitHand) const {
  const HandTotals hand = splitHand ? Totals(_splitPlayerValue, _splitPlayerValue2, _hasAceSplit)
                                    : Totals(_playerValue, _playerValue2, _hasAce);
  // Tested before the state, because a bust hand is over even while the other split hand or the
  // dealer is still to play.
  if (IsBust(hand)) return true;
  switch (_gameState) {
    case GameState::DealerMove:
    case GameState::End:
    case GameState::Split:
      return true;
    default:
      // After a split the left hand is over once the right one is in play.
      return _splitted && !splitHand && !_splitLeft;
  }
}

bool GamePlayController::DealerHandOver() const {
  // DealerMove is left out, unlike in PlayerHandOver: the player's hand is finished by then, but
  // the dealer may still draw.
  return _gameState == GameState::End || _gameState == GameState::Split;
}

// Called every frame so the labels follow the cards as they move. A point goes from world to
// screen, is shifted by the label's offset, and is then turned into canvas coordinates.
void GamePlayController::PlaceScoreLabels() {
  if (!cameraOrtho) return;
  auto placeAt = [&](const ObjectRef& label, const std::array<ObjectRef, kHandSlots>& hand,
                     const LabelPlace& at) {
    // The first slot must be filled: this keeps LastCard from returning null and the card count
    // below from being 0.
    if (!label || !hand[0]) return;
    engine::Vec3 anchor = LastCard(hand)->position();
    if (at.fromMiddle) {
      // Averages the positions up to the first empty slot: cards at x = 1, 2 and 6 give an anchor
      // at x = 3.
      engine::Vec3 sum{0, 0, 0};
      int n = 0;
      for (auto& card : hand) {
        if (!card) break;
        sum = sum + card->position();
        ++n;
      }
      anchor = sum * (1.0f / float(n));
    }
    engine::Vec3 screen = cameraOrtho->WorldToScreenPoint(anchor);
    // Offsets are given on the 1080 x 1920 reference screen, in whole pixels.
    int x = int(screen.x) + engine::kScreenWidth * at.dx / 1080;
    // The offset scales with the screen: a dy of 192 is a tenth of the height, whatever that
    // height is.
    int y = int(screen.y) + engine::kScreenHeight * at.dy / 1920;
    engine::Vec2 canvasPoint = engine::ScreenToCanvas({float(x), float(y)});
    // Only x and y follow the cards; the label keeps its own depth.
    engine::Vec3 now = label->position();
    label->SetPosition({canvasPoint.x, canvasPoint.y, now.z});
  };
  // After a split the main hand takes the same offsets as the split hand, each measured from its
  // own cards.
  placeAt(scorePlayer, playerCards, _splitted ? scoreLabelPlaces.splitHand : scoreLabelPlaces.player);
  placeAt(scoreDealer, dealerCards, scoreLabelPlaces.dealer);
  placeAt(scoreSplitPlayer, splitPlayerCards, scoreLabelPlaces.splitHand);
}

void GamePlayController::OnApplicationPause(bool paused) {
  engine::LogInfo(std::string("in game pause: ") + (paused ? "True" : "False"));
  // Raised on pausing and on resuming alike, since the argument is used only for the log line.
  if (auto* profile = UltimateController::Instance()) profile->ClosingSignal = true;
}

void GamePlayController::OnDestroy() {
  engine::LogInfo("in game destroy");
  if (auto* profile = UltimateController::Instance()) {
    profile->ClosingSignal = true;
    // However the run ends, stakes still open go back and a level-up bonus on
    // screen is paid; a hand in play is forfeited.
    if (_gameState == GameState::Start && !_isDealButtonActive) Wallet(*profile).ReturnSpots();
    if (levelUpPending_) {
      engine::LogInfo("in game: the level-up bonus on screen is collected at exit");
      CollectLevelUp();
    }
  }
  // Comes after the payments above, so pending routines and delayed calls are dropped once the
  // money is settled and cannot resume on a destroyed table.
  StopAllCoroutines();
  CancelInvoke();
}

// Re-points the copy's references through the map, both those set by the scene and those gathered
// during play. A new object reference must be added to one of the two lists, or the copy would go
// on using the original's object.
void GamePlayController::OnCloned(const engine::CloneMap& map) {
  ForEachSceneRef(RemapRefs{map});
  ForEachPlayRef(RemapRefs{map});
}

}  // namespace game
