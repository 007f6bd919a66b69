// The round: the deal of the first four cards, the hole card, the clean-up
// and the start of the next betting phase.
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/betting/Chip.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/resources/ResourcePaths.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/Cards.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/HandTotals.h"
#include "game/table/rules/Shoe.h"

namespace game {

namespace {

// The pause after each of the four opening cards, so the deal takes 2.4 seconds in all.
constexpr float kBetweenCards = 0.6f;
// The first stop of the cards being cleared away; MoveThenLeave then sends them on to kOffTable.
const engine::Vec3 kCardsLeave{-2.25f, 2.75f, 0};
constexpr float kLeaveStagger = 0.07f;

// A separate list of the living children, so that callers can destroy or re-parent them while
// looping without disturbing the parent's own list.
std::vector<engine::GameObject*> ChildrenOf(engine::GameObject* parent) {
  std::vector<engine::GameObject*> out;
  if (!parent) return out;
  for (auto& child : parent->children())
    if (!child->destroyed()) out.push_back(child.get());
  return out;
}

bool IsBetObject(const engine::GameObject* object) { return object && object->name == "Bet"; }

// A missing card or one without Cards counts as 0.
int ValueOf(const engine::Ref<engine::GameObject>& card) {
  auto* values = card ? card->GetComponent<Cards>() : nullptr;
  return values ? values->value : 0;
}

}  // namespace

void GamePlayController::PlayDealSound() {
  if (ses) ses->Play();
}

// Works in the Start state, before a deal and with a bet on the table; otherwise the press is
// ignored. It books the stakes and locks the rack at once, while StartGame2 handles the visible
// part.
void GamePlayController::StartGame() {
  auto& profile = *UltimateController::Instance();
  if (_gameState != GameState::Start || _isDealButtonActive || profile.bet == 0) return;
  _isDealButtonActive = true;
  // StartGame2 waits 0.3 seconds before its first step, so the rest of this method is done before
  // the hand's fields are reset.
  StartCoroutine(StartGame2());

  if (parentchipyedek) world().Destroy(parentchipyedek.get());
  if (parentChip) {
    // An inactive copy of the betting pile, taken before its chips are hidden. StartOver moves the
    // chips of this copy back into the pile to repeat the bet.
    engine::GameObject* spare = world().Instantiate(*parentChip, parentChip->parent());
    spare->name = "parentchipyedek";
    spare->SetActive(false);
    parentchipyedek = ObjectRef(spare);
  }
  // Remembered for the next round: StartOver compares it with the balance and StateChange places
  // it again.
  _lastBet = profile.bet;
  Wallet(profile).CommitStakes();
  if (profile.bet > profile.highestBet) profile.highestBet = profile.bet;
  // The level before the hand. StateChange compares against it, so going from 4 to 5 during the
  // hand brings up the popup.
  profile.lastLevel = profile.level;
  for (auto& chip : chips)
    if (chip && !IsBetObject(chip.get())) SetTouchArea(chip.get(), false);
  // The glows fade out before they are hidden for the hand.
  for (auto& glow : glows) PlayState(glow.get(), "FadeAway");
}

// Clears the table for the cards: the rack fades, the fields of the previous hand are reset, and
// CardDeal follows. The totals are not among them, as StartOver has already set those to 0.
engine::Routine GamePlayController::StartGame2() {
  co_await engine::WaitForSeconds{0.3f};
  auto& profile = *UltimateController::Instance();
  if (parentChip) parentChip->localScale = {1, 1, 1};
  for (auto& chip : chips) {
    // AnimCancel switched the rack animators off during betting, so they must be on again before
    // the fade can play.
    SetAnimatorEnabled(chip.get(), true);
    PlayState(chip.get(), "FadeAway");
  }
  if (dealButton) PlayState(dealButton->gameObject(), "FadeAwayDeal");
  PlayState(chipCount.get(), "Go");

  // Three layers per chip in the pile: with five chips both hands start at 15, above the chips. It
  // has to be read before chipSortingOrder is set to 0 further down.
  place = placeComp = profile.chipSortingOrder * 3;
  SetAnimatorEnabled(parentChip.get(), true);

  _flag = _flag2 = _flag3 = _flag4 = _flag5 = _flag6 = false;
  _hitCount = _splitHitCount = _hitCountDealer = 0;
  _isSplittable = _splitted = _double = _bjLeft = _bjRight = _tmp = _hasAce = _hasAceComp = _autoStand = false;
  _insurancePaid = 0;
  // The one flag that starts out true.
  _splitLeft = true;

  for (auto& glow : glows) SetShown(glow.get(), false);
  for (std::size_t i = 0; i < 4 && i < chips.size(); ++i) SetShown(FirstChild(chips[i].get()), false);
  for (auto* pile : {parentChip.get(), parentChipSideBet.get()})
    for (auto* chip : ChildrenOf(pile)) SetShown(FirstChild(chip), false);

  profile.chipSortingOrder = profile.chipSortingOrderSide = 0;
  StartCoroutine(CardDeal());
}

// Deals player, dealer, player and then the dealer's face-down card. A card is added to its total
// after the pause that follows it, so the numbers do not run ahead of the animation. _index moves
// on by one per card, four in all.
engine::Routine GamePlayController::CardDeal() {
  playerCards[0] = DealCard();
  if (playerCards[0]) playerCards[0]->localEulerAngles = {50, 0, 0};
  SetCardLayer(playerCards[0].get(), place);
  PlayState(playerCards[0].get(), "Player1");
  PlayDealSound();
  co_await engine::WaitForSeconds{kBetweenCards};

  ++_index;
  AddToHand(playerCards[0].get(), _playerValue, _playerValue2, _hasAce);
  dealerCards[0] = DealCard();
  SetCardLayer(dealerCards[0].get(), placeComp);
  PlayState(dealerCards[0].get(), "Comp1");
  PlayDealSound();
  co_await engine::WaitForSeconds{kBetweenCards};

  ++_index;
  AddToHand(dealerCards[0].get(), _compValue, _compValue2, _hasAceComp);
  // The up card alone, by the label rule: an ace reads "1/11".
  if (scoreDealerValue) scoreDealerValue->text = HandLabel({_compValue, _compValue2, _hasAceComp});
  playerCards[1] = DealCard();
  // Lifts the second card over the first: from 15 to 18 when the pile held five chips.
  place += 3;
  SetCardLayer(playerCards[1].get(), place);
  PlayState(playerCards[1].get(), "Player2");
  PlayState(playerCards[0].get(), "Player2'");
  PlayDealSound();
  co_await engine::WaitForSeconds{kBetweenCards};

  ++_index;
  AddToHand(playerCards[1].get(), _playerValue, _playerValue2, _hasAce);
  // Two aces are recognised here by their value of 11; other pairs are found after the hole card.
  if (ValueOf(playerCards[0]) == 11 && ValueOf(playerCards[1]) == 11) _isSplittable = true;
  // For now this is just the design in the shoe, not an object on the table. The remainder wraps
  // the position: with 52 cards, index 52 reads entry 0. An empty shoe gives an empty reference.
  _closedCard = CardArray.empty() ? ObjectRef{} : CardArray[std::size_t(_index) % CardArray.size()];
  auto& profile = *UltimateController::Instance();
  engine::GameObject* back = world().resources.Instantiate(CardBackPrefabPath(profile.currentDeck), world());
  _cardBack = ObjectRef(back);
  // The back takes the place of the second dealer card until it is turned, so StartOver clears it
  // away even if the hand ends before that.
  dealerCards[1] = _cardBack;
  placeComp += 3;
  if (back) {
    auto& parts = back->children();
    // The first part lies on the card's layer and the next two just below it: 18, 17 and 17 when
    // place is 18.
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) SetSortingOrder(parts[i].get(), i == 0 ? place : place - 1);
  }
  PlayState(back, "Comp2");
  PlayState(dealerCards[0].get(), "Comp2'");
  PlayDealSound();
  co_await engine::WaitForSeconds{kBetweenCards};

  ++_index;
  // The hole card counts at once; its value stays hidden until it is turned.
  AddToHand(_closedCard.get(), _compValue, _compValue2, _hasAceComp);
  // Goes by value and not by rank, so any two cards that both count 10 can be split.
  if (ValueOf(playerCards[0]) == ValueOf(playerCards[1])) _isSplittable = true;
  StartCoroutine(CheckPerfectPair());
  SetShown(scorePlayer.get(), true);
  SetShown(scoreDealer.get(), true);
}

// Turns the hole card: the back starts to turn, and after 0.37 seconds the face takes over and the
// back is destroyed.
engine::Routine GamePlayController::kapaliKartAnim() {
  // Makes room for the next dealer card first. ShowHoleCard takes the 3 off again, so from 18 this
  // goes to 21 and the face lies on 18, the hole card's own layer.
  placeComp += 3;
  // Held locally, so the back destroyed at the end is the one whose turn began here, even if
  // _cardBack changes during the wait.
  ObjectRef back = _cardBack;
  PlayState(back.get(), "CompTurnCard");
  co_await engine::WaitForSeconds{0.37f};
  ShowHoleCard();
  if (back) world().Destroy(back.get());
}

// Expects placeComp to have been raised by 3 already, as kapaliKartAnim does.
void GamePlayController::ShowHoleCard() {
  ObjectRef face = CopyOfDesign(_closedCard.get());
  SetCardLayer(face.get(), placeComp - 3);
  PlayState(face.get(), "CompTurnCard2");
  // Takes over from the back in the dealer's hand, so the later clean-up finds the face.
  dealerCards[1] = face;
  _closedCard = face;
  _showDealerValue = true;
}

// Ends a round: labels and totals are reset, the stakes' chips removed, the cards sent off and the
// next step booked for one second later. The bet to repeat is just prepared here; StateChange is
// what places it.
void GamePlayController::StartOver() {
  auto& profile = *UltimateController::Instance();
  const engine::Color white{1, 1, 1, 1};
  for (auto* label : {scorePlayer.get(), scoreDealer.get()}) {
    if (!label) continue;
    if (auto* text = label->GetComponentInChildren<engine::Text>()) text->color = white;
    label->localScale = {1, 1, 1};
  }
  if (auto* split = scoreSplitPlayer.get()) {
    // The split label rests small and grey, unlike the two main labels, which go back to white and
    // full size.
    if (auto* text = split->GetComponentInChildren<engine::Text>()) text->color = {0.68f, 0.68f, 0.68f, 1};
    split->localScale = {0.65f, 0.65f, 0.65f};
  }

  _showDealerValue = false;
  _winState = WinState::NobodyWins;
  _isDealButtonActive = false;
  _playerValue = _playerValue2 = _splitPlayerValue = _splitPlayerValue2 = _compValue = _compValue2 = 0;
  Wallet(profile).ClearSpots();
  profile.chipSortingOrder = 0;

  PlayState(parentSplitLeft.get(), "New State");
  PlayState(parentSplitRight.get(), "New State");
  PlayState(canvas.get(), "New State");
  SetShown(scorePlayer.get(), false);
  SetShown(scoreSplitPlayer.get(), false);
  SetShown(scoreDealer.get(), false);

  if (parentChip2) world().Destroy(parentChip2.get());
  parentChip2 = {};
  // The old chips go before the spare ones move in, or this loop would destroy those as well.
  for (auto* pile : {parentChip.get(), parentChipSideBet.get()})
    for (auto* chip : ChildrenOf(pile)) world().Destroy(chip);
  PlayState(parentChip.get(), "New State");

  // The pile is refilled if the free chips cover the last bet: with 300 left and a last bet of 500
  // it stays empty.
  if (profile.chips >= _lastBet && parentchipyedek && parentChip) {
    for (auto* chip : ChildrenOf(parentchipyedek.get())) {
      chip->SetParent(parentChip.get(), false);
      // Scale 0 keeps the chips out of sight until StateChange has placed the bet and scales them
      // to 0.3.
      chip->localScale = {0, 0, 0};
    }
  }

  float delay = 0;
  // The delay runs on from one hand to the other, so with two cards in each they leave at 0, 0.07,
  // 0.14 and 0.21 seconds.
  for (auto* hand : {&playerCards, &splitPlayerCards}) {
    for (auto& card : *hand) {
      if (!card) continue;
      // With its animator off, the card is moved by the coroutine alone.
      SetAnimatorEnabled(card.get(), false);
      StartCoroutine(MoverMedium2(card, kCardsLeave, delay));
      delay += kLeaveStagger;
    }
  }
  // Starts again from 0, so the dealer's cards leave alongside the player's, though at speed 7
  // instead of 12.
  delay = 0;
  for (auto& card : dealerCards) {
    if (!card) continue;
    SetAnimatorEnabled(card.get(), false);
    StartCoroutine(Mover(card, kCardsLeave, delay));
    delay += kLeaveStagger;
  }

  // With a reshuffle due, the shoe starts again at its first card and Shuffling runs next in place
  // of StateChange. Both are called by name, so renaming either method means changing the string
  // too.
  if (ReshuffleDue(_index, profile.deckCount)) {
    _index = 0;
    _gameState = GameState::Shuffle;
    Invoke("Shuffling", 1.0f);
  } else {
    Invoke("StateChange", 1.0f);
  }
}

// Opens the next betting phase: controls return, the last bet is placed again if possible, the
// rack is chosen and the level checked, in that order.
void GamePlayController::StateChange() {
  auto& profile = *UltimateController::Instance();
  if (dealButton) {
    dealButton->interactable = false;
    PlayState(dealButton->gameObject(), "ReachDeal");
    dealButton->SetEnabled(true);
  }
  for (auto& chip : chips) {
    if (!chip) continue;
    if (IsBetObject(chip.get())) {
      PlayState(chip.get(), "ReachBet");
    } else {
      // Opens the touches of the whole row for now; the rack choice further down closes those of
      // the chips not on offer.
      SetTouchArea(chip.get(), true);
      PlayState(chip.get(), "Reach");
    }
  }
  _gameState = GameState::Start;
  // Leaves the entrance animations half a second to play before the rack animators are switched
  // off.
  Invoke("AnimCancel", 0.5f);
  for (auto* button : {&hitButton, &standButton, &doubleButton, &surrenderButton, &splitButton})
    if (*button) SetShown((*button)->gameObject(), false);
  PlayState(shuffle.get(), "New State");

  if (!glows.empty()) SetShown(glows[0].get(), true);
  // The side-bet glow appears just for shoes of 6 or 8 decks.
  if (glows.size() > 1) SetShown(glows[1].get(), profile.deckCount == 6 || profile.deckCount == 8);
  for (auto& glow : glows) PlayState(glow.get(), "Reach");
  for (std::size_t i = 0; i < 4 && i < chips.size(); ++i) SetShown(FirstChild(chips[i].get()), true);

  // The ledger is opened before the old bet is placed in it.
  Wallet(profile).OpenBets();
  // The chips of the refilled pile are laid out once the wallet has accepted the bet. Without a
  // last bet, Place is not called.
  if (_lastBet > 0 && Wallet(profile).Place(BetSpot::Main, _lastBet, ChipFlow::NewGame)) {
    for (auto* object : ChildrenOf(parentChip.get())) {
      auto* chip = object->GetComponent<Chip>();
      if (!chip) continue;
      object->localPosition = chip->_betPos;
      chip->initPos = chip->_betPos;
      object->localScale = {0.3f, 0.3f, 0.3f};
      SetAnimatorEnabled(object, true);
      PlayState(object, "ReachBetChip");
      // StartOver set the counter to 0, so the chips get layers 1, 2, 3 and so on. CardDeal later
      // starts its cards above this count.
      profile.chipSortingOrder += 1;
      chip->SetSortingOrder(profile.chipSortingOrder);
    }
  }
  PlayState(chipCount.get(), "Come");
  // After the repeated bet, so that the rack and its dimming see the balance that is left.
  if (profile.isTableGame)
    ChipChooserTable();
  else
    ChipChooser();

  if (profile.level <= 100) LevelCalculator();
  // lastLevel was stored when the hand was dealt, so any change since then brings up the popup.
  if (profile.lastLevel != profile.level) LevelUp();
}

// Stops the rack animators once the chips are in place. The main bet spot keeps its own running.
void GamePlayController::AnimCancel() {
  for (auto& chip : chips)
    if (chip && !IsBetObject(chip.get())) SetAnimatorEnabled(chip.get(), false);
}

void GamePlayController::ActivationPlayer() { SetShown(scorePlayer.get(), true); }
void GamePlayController::ActivationSplit() { SetShown(scoreSplitPlayer.get(), true); }
void GamePlayController::ActivationDealer() { SetShown(scoreDealer.get(), true); }

}  // namespace game
