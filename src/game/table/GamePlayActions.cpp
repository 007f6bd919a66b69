// The player's actions on the main hand and the dealer's turn.
#include <string>

#include "engine/World.h"
#include "game/betting/Chip.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/ChipsText.h"
#include "game/table/rules/HandTotals.h"
#include "game/table/rules/Payouts.h"
#include "game/table/rules/RewardTexts.h"

namespace game {

namespace {
constexpr int kMaxHits = 4;
// The size given to a card hit on an unsplit hand before its animation starts; DoubleCoroutine
// passes 0 instead, which leaves the card's own scale alone.
constexpr float kHitScale = 0.42f;
}  // namespace

// Builds the state names from the hand's new size. With prefix "Player" and n = 3, the third card
// plays "Player3", the first "Player3'1" and the second "Player3'2". The bounds checks keep both
// indexes inside the hand's seven slots.
void GamePlayController::PlayHandAnimations(const std::array<ObjectRef, kHandSlots>& hand, const char* prefix, int n) {
  const std::string base = prefix + std::to_string(n);
  if (n >= 1 && n <= kHandSlots) PlayState(hand[std::size_t(n - 1)].get(), base);
  for (int k = 1; k < n && k <= kHandSlots; ++k) PlayState(hand[std::size_t(k - 1)].get(), base + "'" + std::to_string(k));
}

engine::Routine GamePlayController::DealAndCount(bool splitHand, int n, int layer, const char* prefix,
                                                 bool alongWithEarlier, float scale) {
  auto& cards = splitHand ? splitPlayerCards : playerCards;
  // n counts cards from 1, so the card goes into slot n - 1. Outside 1 to 7 the routine ends
  // before a card is drawn or counted.
  if (n < 1 || n > kHandSlots) co_return;
  ObjectRef card = DealCard();
  if (card && scale > 0) card->localScale = {scale, scale, scale};
  cards[std::size_t(n - 1)] = card;
  SetCardLayer(card.get(), layer);
  if (alongWithEarlier) {
    PlayHandAnimations(cards, prefix, n);
    PlayDealSound();
  } else {
    PlayState(card.get(), prefix + std::to_string(n));
  }
  co_await engine::WaitForSeconds{0.6f};
  // The card sits in its slot from the start but is counted only after the wait, so a caller must
  // co_await this routine before it tests the totals for a bust.
  ++_index;
  if (splitHand)
    AddToHand(card.get(), _splitPlayerValue, _splitPlayerValue2, _hasAceSplit);
  else
    AddToHand(card.get(), _playerValue, _playerValue2, _hasAce);
}

void GamePlayController::Hit() {
  if (_gameState != GameState::FirstDeal && _gameState != GameState::TwoPlusDeal) return;
  if (_autoStand) return;  // the hand's 21 stands by itself
  int identifier = 1;
  // The main counter and label serve the unsplit hand and, after a split, the left one; the right
  // hand has its own. The identifier tells CardDealOneShot whom to deal to: 1 the unsplit hand, 3
  // the left, 4 the right. StandHand passes 2 for the dealer.
  std::int32_t* counter = &_hitCount;
  ObjectRef label = scorePlayer;
  const char* activation = "ActivationPlayer";
  if (_splitted && !_splitLeft) {
    identifier = 4;
    counter = &_splitHitCount;
    label = scoreSplitPlayer;
    activation = "ActivationSplit";
  } else if (_splitted) {
    identifier = 3;
  }
  // A hand takes at most four hits and holds at most six cards.
  if (++*counter > kMaxHits) return;
  // Leaving the two playable states before the routine starts makes further presses of hit, stand
  // or double return at their state checks while the card is on its way.
  _gameState = GameState::Continue;
  StartCoroutine(CardDealOneShot(identifier));
  SetShown(label.get(), false);
  Invoke(activation, 1.0f);
}

void GamePlayController::Stand() {
  if (_gameState != GameState::FirstDeal && _gameState != GameState::TwoPlusDeal) return;
  if (_autoStand) {
    // Stood by the player or by itself: once, and only this hand.
    _autoStand = false;
    CancelInvoke("Stand");
  }
  StandHand();
}

// Stands without looking at the state. DoubleCoroutine needs this: it stands while the state is
// Continue, which Stand would refuse.
void GamePlayController::StandHand() {
  if (_splitted) {
    StandSplitHand();
    return;
  }
  // Counted before the turn starts because the dealer's loop works with _hitCountDealer + 2: from
  // 0 this gives n = 3, the pass that turns the hole card.
  _hitCountDealer += 1;
  _gameState = GameState::DealerMove;
  StartCoroutine(CardDealOneShot(2));
  SetShown(scoreDealer.get(), false);
  Invoke("ActivationDealer", 1.0f);
}

engine::Routine GamePlayController::CardDealOneShot(int identifier) {
  if (identifier == 1) {
    place += 3;
    // Two dealt cards plus the hits so far: on the first hit _hitCount is already 1, so the card
    // is number 3 and lands in slot 2.
    co_await DealAndCount(false, _hitCount + 2, place, "Player", true, kHitScale);
    if (!IsBust({_playerValue, _playerValue2, _hasAce})) {
      _gameState = GameState::TwoPlusDeal;
    } else {
      _winState = WinState::PlayerBusts;
      _gameState = GameState::End;
    }
    co_return;
  }
  if (identifier == 3 || identifier == 4) {
    co_await SplitHit(identifier);
    co_return;
  }
  if (identifier != 2) co_return;

  // The dealer's turn.
  for (;;) {
    placeComp += 3;
    int n = _hitCountDealer + 2;
    if (n == 3) {
      // A local reference holds the back through both waits, since ShowHoleCard puts the face copy
      // in its place in the hand. The back is destroyed at the end of the turn animation if it
      // still exists.
      ObjectRef back = _cardBack;
      PlayState(back.get(), "CompTurnCard");
      co_await engine::WaitForSeconds{0.32f};
      ShowHoleCard();
      co_await engine::WaitForSeconds{0.8f};
      if (back) world().Destroy(back.get());
    }
    // Read afresh on each pass, so the decision to stand includes the card counted on the pass
    // before.
    HandTotals dealer{_compValue, _compValue2, _hasAceComp};
    if (DealerStands(dealer, n)) {
      // After a split there are two hands to settle, so the result goes to SplitCoroutine through
      // the Split state and no single _winState is set here. Otherwise End lets Update settle the
      // round.
      if (_splitted) {
        co_await engine::WaitForSeconds{0.3f};
        _gameState = GameState::Split;
      } else {
        if (IsBust(dealer)) _winState = WinState::DealerBusts;
        _gameState = GameState::End;
      }
      co_return;
    }
    ObjectRef card = DealCard();
    dealerCards[std::size_t(n - 1)] = card;
    SetCardLayer(card.get(), placeComp);
    PlayHandAnimations(dealerCards, "Comp", n);
    PlayDealSound();
    // Unlike the player's cards, the dealer's are counted before the wait, so the total is already
    // new while the card is moving.
    ++_index;
    AddToHand(card.get(), _compValue, _compValue2, _hasAceComp);
    co_await engine::WaitForSeconds{0.6f};
    _hitCountDealer += 1;
  }
}

void GamePlayController::Double() {
  auto& profile = *UltimateController::Instance();
  // The second stake must be covered by the free chips: with a bet of 100, a balance of 100 is
  // enough and 99 is not. The split case leaves before any money moves here.
  if (_gameState != GameState::FirstDeal || _autoStand || profile.bet > profile.chips) return;
  if (_splitted) {
    SplitDouble();
    return;
  }
  _double = true;
  _hitCount += 1;
  _gameState = GameState::Continue;

  if (2 * profile.bet > profile.highestBet) profile.highestBet = 2 * profile.bet;
  Wallet(profile).Place(BetSpot::Main, profile.bet, ChipFlow::Double);

  if (parentChip) {
    // A pile left from before is removed first; once the reference is overwritten, nothing here
    // could reach it again.
    if (parentChip2) world().Destroy(parentChip2.get());
    engine::GameObject* copy = world().Instantiate(*parentChip, parentChip->parent());
    copy->name = "parentChip2";
    parentChip2 = ObjectRef(copy);
    PlayState(parentChip.get(), "Double");
    PlayState(copy, "Double1");
  }
  StartCoroutine(DoubleCoroutine());
  SetShown(scorePlayer.get(), false);
  // DoubleCoroutine needs 0.3 + 0.6 = 0.9 s to deal and count the card, so this call at 1.0 s
  // comes after the new total is in.
  Invoke("ActivationPlayer", 1.0f);
}

engine::Routine GamePlayController::DoubleCoroutine() {
  co_await engine::WaitForSeconds{0.3f};
  place += 3;
  co_await DealAndCount(false, _hitCount + 2, place, "Player", true, 0);
  if (!IsBust({_playerValue, _playerValue2, _hasAce})) {
    // The doubled hand gets this one card and then stands by itself; a bust ends the round without
    // a dealer's turn.
    StandHand();
  } else {
    _winState = WinState::PlayerBusts;
    _gameState = GameState::End;
  }
}

void GamePlayController::Surrender() {
  auto& profile = *UltimateController::Instance();
  if (_gameState != GameState::FirstDeal || _splitted || _autoStand) return;
  const double refund = SurrenderRefund(profile.bet);
  Wallet(profile).Settle(profile.bet, refund, ChipFlow::Surrender);
  ShowOutcomeNote(ReplaceEllipsis(LocalizationManager::GetLocalizedText("surrendered", TextType::NORMAL),
                                  ChipsText(refund, LocalizationManager::CurrentCulture())));
  // DealerMove closes the player's actions without starting the dealer. Update settles rounds only
  // from End, so this path calls RoundSettled itself.
  _gameState = GameState::DealerMove;
  if (parentChip)
    for (auto& child : parentChip->children()) PlayState(child.get(), "FadeAway");
  RoundSettled();
}

}  // namespace game
