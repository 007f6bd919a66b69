// Split hands: the split, the play of the left and then the right hand, and
// the settlement of both, one after the other.
#include <cmath>
#include <string>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/betting/Chip.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/Cards.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/ChipsText.h"
#include "game/table/rules/HandTotals.h"

namespace game {

namespace {

const engine::Color kGrey{0.68f, 0.68f, 0.68f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// An ace has 11 in value and 1 in value2; an absent card counts as 0.
int ValueOf(engine::GameObject* card, bool aceAsOne) {
  auto* values = card ? card->GetComponent<Cards>() : nullptr;
  return values ? (aceAsOne ? values->value2 : values->value) : 0;
}

// Children 1 to 3 of a card are its face parts that the hand switch greys.
void TintCard(engine::GameObject* card, engine::Color tint) {
  if (!card) return;
  auto& parts = card->children();
  for (std::size_t i = 1; i < parts.size() && i <= 3; ++i)
    if (auto* sprite = parts[i]->GetComponent<engine::SpriteRenderer>()) sprite->color = tint;
}

void TintLabel(engine::GameObject* label, engine::Color tint, float scale) {
  if (!label) return;
  if (auto* text = label->GetComponentInChildren<engine::Text>(true)) text->color = tint;
  label->localScale = {scale, scale, scale};
}

void PlayOnChips(engine::GameObject* pile, const std::string& state) {
  if (!pile) return;
  for (auto& chip : pile->children()) PlayState(chip.get(), state);
}

}  // namespace

// Open only as the first decision, once a round, and if the chips cover a second stake: with a bet
// of 50, 50 chips are enough and 49 are not.
void GamePlayController::Split() {
  auto& profile = *UltimateController::Instance();
  if (_gameState != GameState::FirstDeal || !_isSplittable || _splitted || profile.bet > profile.chips) return;
  _isSplittable = false;
  _splitted = true;

  Wallet(profile).Stake(profile.bet, ChipFlow::Split);
  _betLeft = _betRight = profile.bet;

  if (parentChip) {
    if (parentChip2) world().Destroy(parentChip2.get());
    engine::GameObject* copy = world().Instantiate(*parentChip, parentChip->parent());
    copy->name = "parentChip2";
    parentChip2 = ObjectRef(copy);
  }
  splitPlace = place;

  // The second card opens the right hand.
  engine::GameObject* moved = playerCards[1].get();
  // Taken over before playerCards[1] is overwritten by the next card.
  splitPlayerCards[0] = playerCards[1];
  // The moved card leaves both totals: two eights go from 16 to 8. With an ace in the hand the
  // card counts as 1 in the soft total, so two aces go from 12 to 11 and the 11 belongs to the ace
  // that stays.
  _playerValue -= ValueOf(moved, _hasAce);
  _playerValue2 -= ValueOf(moved, true);
  _splitPlayerValue = ValueOf(moved, false);
  _splitPlayerValue2 = ValueOf(moved, true);
  // Set afresh from each hand's first card before AddToHand reads and updates them.
  _hasAce = ValueOf(playerCards[0].get(), false) == 11;
  _hasAceSplit = ValueOf(moved, false) == 11;

  PlayState(playerCards[0].get(), "LSplit");
  PlayState(moved, "RSplit");

  place += 3;
  playerCards[1] = DealCard();
  SetCardLayer(playerCards[1].get(), place);
  PlayState(playerCards[1].get(), "LSplit2");
  PlayState(parentChip.get(), "SplitLeft");
  // Must come between the two deals, or both hands would get the same card.
  ++_index;
  AddToHand(playerCards[1].get(), _playerValue, _playerValue2, _hasAce);

  splitPlace += 3;
  splitPlayerCards[1] = DealCard();
  SetCardLayer(splitPlayerCards[1].get(), splitPlace);
  PlayState(splitPlayerCards[1].get(), "RSplit2");
  PlayState(parentChip2.get(), "SplitRight");
  if (parentChip2)
    for (auto& chip : parentChip2->children()) {
      StartCoroutine(AnimActive(ObjectRef(chip.get())));
      PlayState(chip.get(), "Fade2");
    }
  ++_index;
  AddToHand(splitPlayerCards[1].get(), _splitPlayerValue, _splitPlayerValue2, _hasAceSplit);
  PlayDealSound();

  _splitLeft = true;
  // _bjLeft has SettleSplitHand pay the hand as a blackjack before it looks at the totals, so a
  // dealer's 21 does not turn it into a push.
  if (_playerValue == 21) {
    _bjLeft = true;
    // It stands by itself; until then nothing but a stand applies to it.
    _autoStand = true;
    Invoke("Stand", 1.15f);
  }
  SetShown(scorePlayer.get(), false);
  Invoke("ActivationSplit", 1.0f);
  Invoke("ActivationPlayer", 1.0f);
}

// An identifier of 3 is the left hand, any other value the right. A bust on the left passes the
// turn on; a bust on the right ends the player's part.
engine::Routine GamePlayController::SplitHit(int identifier) {
  if (identifier == 3) {
    place += 3;
    int n = _hitCount + 2;
    // A sixth card lands quietly and the earlier ones stay where they are.
    co_await DealAndCount(false, n, place, "LSplitPlayer", n != 6, 0);
    if (!IsBust({_playerValue, _playerValue2, _hasAce})) {
      _gameState = GameState::TwoPlusDeal;
      co_return;
    }
    co_await engine::WaitForSeconds{0.2f};
    StandHand();
    // The right hand goes on with hit and stand only, unless the dealer already plays.
    if (_gameState != GameState::DealerMove) _gameState = GameState::TwoPlusDeal;
    co_return;
  }
  splitPlace += 3;
  co_await DealAndCount(true, _splitHitCount + 2, splitPlace, "RSplitPlayer", true, 0);
  if (!IsBust({_splitPlayerValue, _splitPlayerValue2, _hasAceSplit})) {
    _gameState = GameState::TwoPlusDeal;
  } else {
    _gameState = GameState::DealerMove;
    StandHand();
  }
}

void GamePlayController::SplitDouble() {
  auto& profile = *UltimateController::Instance();
  const bool left = _splitLeft;
  // A reference, so doubling it below changes _betLeft or _betRight itself. The order matters:
  // with a stake of 50 the check asks for 50 chips, the wallet stakes 50 more, the record is
  // compared with 100, and then the stake becomes 100.
  double& stake = left ? _betLeft : _betRight;
  if (stake > profile.chips) return;
  _double = true;
  // Counted before the coroutine starts, as it numbers the new card by this count: one hit plus
  // two cards makes it the third.
  if (left)
    _hitCount += 1;
  else
    _splitHitCount += 1;
  // Closes the decision while the card is dealt; for the left hand StandSplitHand sets FirstDeal
  // again so the right hand can play.
  _gameState = GameState::DealerMove;
  StartCoroutine(left ? SplitLeftDoubleCoroutine() : SplitRightDoubleCoroutine());
  Wallet(profile).Stake(stake, ChipFlow::SplitDouble);
  if (2 * stake > profile.highestBet) profile.highestBet = 2 * stake;
  stake *= 2;
  SetShown((left ? scorePlayer : scoreSplitPlayer).get(), false);
  Invoke(left ? "ActivationPlayer" : "ActivationSplit", left ? 0.8f : 1.0f);

  // The doubled stake: a copy of each chip of the hand's pile slides out beside it.
  engine::GameObject* pile = (left ? parentChip : parentChip2).get();
  if (!pile) return;
  const float shift = left ? -0.5f : 0.5f;
  // The originals are listed first because the copies join the same pile: adding children while
  // looping over them would upset the loop or copy the copies.
  std::vector<engine::GameObject*> originals;
  for (auto& chip : pile->children())
    if (!chip->destroyed()) originals.push_back(chip.get());
  for (auto* chip : originals) {
    engine::GameObject* copy = world().Instantiate(*chip, pile);
    StartCoroutine(AnimActive(ObjectRef(copy)));
    engine::Vec3 to = chip->localPosition;
    to.x += shift;
    StartCoroutine(MoverSlow(ObjectRef(copy), to));
  }
}

// One card and the hand stands, bust or not; a total over 21 is dealt with in SettleSplitHand.
engine::Routine GamePlayController::SplitLeftDoubleCoroutine() {
  co_await engine::WaitForSeconds{0.3f};
  place += 3;
  co_await DealAndCount(false, _hitCount + 2, place, "LSplitPlayer", true, 0);
  co_await engine::WaitForSeconds{0.5f};
  StandHand();
}

engine::Routine GamePlayController::SplitRightDoubleCoroutine() {
  splitPlace += 3;
  co_await DealAndCount(true, _splitHitCount + 2, splitPlace, "RSplitPlayer", true, 0);
  _gameState = GameState::DealerMove;
  StandHand();
}

// Meant to run once for each hand. The first call ends the left hand and normally returns with the
// right hand open; the second, or the first if the right hand holds 21, goes on to the dealer.
void GamePlayController::StandSplitHand() {
  if (_splitLeft) {
    _splitLeft = false;
    for (auto& card : playerCards) {
      if (!card) continue;
      if (parentSplitLeft) card->SetParent(parentSplitLeft.get(), true);
      // From here the card moves with its parent; its own animator is switched on again for the
      // dealer's turn.
      SetAnimatorEnabled(card.get(), false);
      TintCard(card.get(), kGrey);
    }
    PlayState(parentSplitLeft.get(), "FadeLeft");
    PlayState(splitPlayerCards[0].get(), "RSplitFade1");
    PlayState(splitPlayerCards[1].get(), "RSplitFade2");
    // Lifts the right hand above the left: with both places at 6 the sum is 15, so the two cards
    // get 15 and 18, and the next hit starts from 21.
    splitPlace += place + 3;
    for (auto& card : splitPlayerCards) {
      if (!card) continue;
      SetCardLayer(card.get(), splitPlace);
      splitPlace += 3;
    }
    PlayState(parentChip.get(), "SplitLeft2");
    PlayOnChips(parentChip.get(), "Fade2");
    PlayState(parentChip2.get(), "SplitRight2");
    PlayOnChips(parentChip2.get(), "FadeReverse2");
    // The right hand opens like a fresh deal, but Split still refuses because _splitted is set.
    _gameState = GameState::FirstDeal;
    TintLabel(scorePlayer.get(), kGrey, 0.65f);
    TintLabel(scoreSplitPlayer.get(), kWhite, 1.0f);
    if (_splitPlayerValue != 21) return;
    _bjRight = true;  // a two-card 21 on the right passes straight to the dealer
  }

  _hitCountDealer += 1;
  _gameState = GameState::DealerMove;
  TintLabel(scorePlayer.get(), kWhite, 1.0f);
  StartCoroutine(CardDealOneShot(2));
  SetShown(scoreDealer.get(), false);
  Invoke("ActivationDealer", 1.0f);
  for (auto& card : playerCards) {
    if (!card) continue;
    SetAnimatorEnabled(card.get(), true);
    TintCard(card.get(), kWhite);
  }
  PlayState(parentSplitLeft.get(), "FadeLeft2");
  for (auto& card : splitPlayerCards)
    if (card && parentSplitRight) card->SetParent(parentSplitRight.get(), true);
  PlayState(parentSplitRight.get(), "FadeRight");
  PlayState(parentChip.get(), "SplitLeft3");
  PlayOnChips(parentChip.get(), "FadeReverse2");
  PlayState(parentChip2.get(), "SplitRight3");
  _tmp = true;
}

engine::Routine GamePlayController::SplitCoroutine() {
  std::int32_t c = HandValue({_compValue, _compValue2, _hasAceComp});
  std::int32_t r = HandValue({_splitPlayerValue, _splitPlayerValue2, _hasAceSplit});
  // The sum of the three layer counters, to bring the chips above the cards. The flags below keep
  // a second run from adding it again.
  const int raise = splitPlace + placeComp + place;
  if (!_flag2) {
    _flag2 = true;
    if (parentChip)
      for (auto& chip : parentChip->children()) SetSortingOrder(chip.get(), SortingOrderOf(chip.get()) + raise);
  }
  if (!_flag4) {
    _flag4 = true;
    if (parentChip2)
      for (auto& chip : parentChip2->children()) {
        SetAnimatorEnabled(chip.get(), true);
        SetSortingOrder(chip.get(), SortingOrderOf(chip.get()) + raise);
      }
  }
  std::int32_t l = HandValue({_playerValue, _playerValue2, _hasAce});
  SettleSplitHand(_betLeft, _bjLeft, l, c, parentChip.get(), "Left");
  // Both hands share the canvas animator and the win texts; without the pause the right hand's
  // outcome would replace the left's at once.
  co_await engine::WaitForSeconds{1.5f};
  SettleSplitHand(_betRight, _bjRight, r, c, parentChip2.get(), "Right");
  // Only after both hands are booked, as the coach reads the net result when the count of settled
  // rounds changes.
  if (!_flag3) {
    _flag3 = true;
    RoundSettled();
  }
}

void GamePlayController::SettleSplitHand(double stake, bool blackjack, std::int32_t v, std::int32_t c,
                                         engine::GameObject* pile, const char* suffix) {
  auto& profile = *UltimateController::Instance();
  auto* analytics = Analytics(world());
  const auto& culture = LocalizationManager::CurrentCulture();
  const std::string side = suffix;
  // The pile's layers were raised when the split settlement began.
  auto send = [&](bool toPlayer) { SendPile(pile, toPlayer, 0, "Disappear"); };
  HandOutcome outcome;
  // The order of the cases is the rule: a blackjack is paid without comparing, and a bust loses
  // before the dealer's total is looked at, so 23 against 25 is lost.
  if (blackjack) {
    send(true);
    PlayState(canvas.get(), "BlackJack" + side);
    if (profile.vibrate) Vibrate();
    // Stake included: 100 credits 250 and the banner shows 250, while the record and tmpGain count
    // the 150 won.
    double amount = 2.5 * stake;
    Wallet(profile).Settle(stake, amount, ChipFlow::SplitHandBlackjack);
    profile.exp += 10;
    if (1.5 * stake > profile.highestGain) profile.highestGain = 1.5 * stake;
    profile.totalWin += 1;
    profile.totalBJ += 1;
    profile.tmpBJCount += 1;
    profile.tmpGain += float(1.5 * stake);
    if (bjWinText) {
      bjWinText->text = PlusChipsText(amount, culture);
      bjWinText->bestFit = true;
    }
    _winCond = WinCondition::Win;
    outcome = HandOutcome::Win;
  } else if (v > 21) {
    Wallet(profile).Lose(stake);
    send(false);
    PlayState(canvas.get(), "Lose" + side);
    profile.totalBust += 1;
    profile.totalLose += 1;
    profile.tmpLose += float(stake);
    _winCond = WinCondition::Lose;
    outcome = HandOutcome::Lose;
  } else if (c > 21 || c < v) {
    send(true);
    PlayState(canvas.get(), "Win" + side);
    // The stake and as much again: 100 gives back 200, shown in the text, and counts as a gain of
    // 100.
    Wallet(profile).Settle(stake, 2 * stake, ChipFlow::SplitHandWin);
    profile.exp += 10;
    profile.totalWin += 1;
    if (stake > profile.highestGain) profile.highestGain = stake;
    profile.tmpGain += float(stake);
    if (winText) {
      winText->text = PlusChipsText(2 * stake, culture);
      winText->bestFit = true;
    }
    _winCond = WinCondition::Win;
    outcome = HandOutcome::Win;
  } else if (v < c) {
    Wallet(profile).Lose(stake);
    send(false);
    PlayState(canvas.get(), "Lose" + side);
    profile.totalLose += 1;
    profile.tmpLose += float(stake);
    _winCond = WinCondition::Lose;
    outcome = HandOutcome::Lose;
  } else {
    send(true);
    PlayState(canvas.get(), "Push" + side);
    Wallet(profile).Settle(stake, stake, ChipFlow::SplitHandPush);
    profile.exp += 3;
    profile.totalPush += 1;
    _winCond = WinCondition::Push;
    outcome = HandOutcome::Push;
  }
  // One report per hand, so a split round sends two; _winCond keeps the result of the right hand,
  // settled last.
  if (analytics) ReportHandEnded(*analytics, outcome);
}

}  // namespace game
