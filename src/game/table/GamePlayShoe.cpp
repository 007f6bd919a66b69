// The shoe: built and shuffled when the table opens, reshuffled between
// rounds once half of it has been dealt; the blackjack check after the deal.
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/UltimateController.h"
#include "game/table/Cards.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/HandTotals.h"
#include "game/table/rules/Shoe.h"

namespace game {

void GamePlayController::BuildShoe() {
  auto& profile = *UltimateController::Instance();
  const std::vector<ObjectRef>* sources[] = {&CardArray_v1, &CardArray_v2, &CardArray_v3, &CardArray_v4};
  const auto& source = *sources[DesignArrayForDeck(profile.currentDeck)];
  CardArray.clear();
  // A design index past the end of the array keeps its place as an empty entry, so the shoe keeps
  // its full count; CopyOfDesign logs the gap when that card is dealt.
  for (int designIndex : ShoeOrder(profile.deckCount))
    CardArray.push_back(std::size_t(designIndex) < source.size() ? source[std::size_t(designIndex)] : ObjectRef{});
  _index = 0;
  if (profile.isFirstSession) {
    ShuffleCheat();
  } else {
    Shuffle();
    Shuffle();
  }
}

void GamePlayController::Shuffle() {
  ShuffleShoe(CardArray, world().random);
}

// Despite its name this arranges nothing: the first session gets one ordinary shuffle, the others
// two.
void GamePlayController::ShuffleCheat() { Shuffle(); }

// The order changes at once, while the animation still runs; StateChange follows after 2 + 1 = 3
// seconds.
void GamePlayController::Shuffling() {
  StartCoroutine(ShuffleAnim());
  Shuffle();
}

engine::Routine GamePlayController::ShuffleAnim() {
  PlayState(shuffle.get(), "Shuffle");
  co_await engine::WaitForSeconds{2.0f};
  Invoke("StateChange", 1.0f);
}

void GamePlayController::CheckBlackjack() {
  HandTotals player{_playerValue, _playerValue2, _hasAce};
  HandTotals dealer{_compValue, _compValue2, _hasAceComp};
  // The player is tested first, so that two blackjacks become a push. If neither side has 21, both
  // states stay as they are.
  if (IsTwentyOne(player)) {
    StartCoroutine(kapaliKartAnim());
    _gameState = GameState::End;
    // Two cards reach 21 only with an ace as 11, 11 + 10, hence the soft total.
    _winState = dealer.soft == 21 ? WinState::Push : WinState::PlayerBlackjack;
  } else if (IsTwentyOne(dealer)) {
    StartCoroutine(kapaliKartAnim());
    _gameState = GameState::End;
    _winState = WinState::DealerBlackjack;
  }
}

// Does not advance _index: the caller must do so after each card, or the next call deals the same
// one. The index wraps, so in a shoe of 52 an index of 53 gives entry 1.
GamePlayController::ObjectRef GamePlayController::DealCard() {
  if (CardArray.empty()) return {};
  engine::GameObject* design = CardArray[std::size_t(_index) % CardArray.size()].get();
  return CopyOfDesign(design);
}

GamePlayController::ObjectRef GamePlayController::CopyOfDesign(engine::GameObject* design) {
  if (!design) {
    engine::LogError("in game: a card of the shoe has no design object");
    return {};
  }
  engine::GameObject* copy = world().Instantiate(*design);
  copy->localPosition = {10, 10, 10};
  copy->localEulerAngles = {0, 0, 0};
  copy->SetActive(true);
  return ObjectRef(copy);
}

// A card without Cards values leaves the three totals untouched.
void GamePlayController::AddToHand(engine::GameObject* card, std::int32_t& soft, std::int32_t& hard, bool& hasAce) {
  auto* values = card ? card->GetComponent<Cards>() : nullptr;
  if (!values) return;
  HandTotals hand{soft, hard, hasAce};
  AddCard(hand, values->value, values->value2);
  soft = hand.soft;
  hard = hand.hard;
  hasAce = hand.hasAce;
}

void GamePlayController::SetCardLayer(engine::GameObject* card, int layer) {
  if (auto* values = card ? card->GetComponent<Cards>() : nullptr) values->IncreasesortingOrder(layer);
}

}  // namespace game
