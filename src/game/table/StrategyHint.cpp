#include "game/table/StrategyHint.h"

#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/strategy/HintText.h"
#include "game/table/Cards.h"

namespace game {
namespace {

using strategy::Composition;

int RankOf(const engine::GameObject* card) {
  const auto* values = card ? card->GetComponent<Cards>() : nullptr;
  return values ? strategy::RankOfValue(values->value) : 0;
}

std::vector<int> Ranks(
    const std::array<GamePlayController::ObjectRef, GamePlayController::kHandSlots>& hand) {
  std::vector<int> ranks;
  for (const auto& card : hand) {
    // The hand ends at its first empty slot; later slots hold an older round's leftovers.
    if (!card) break;
    ranks.push_back(RankOf(card.get()));
  }
  return ranks;
}

// What the player has not seen: the rest of the shoe and, while it is face down, the hole card.
Composition Unseen(const GamePlayController& table) {
  Composition unseen;
  for (std::size_t i = std::size_t(std::max(0, table._index)); i < table.CardArray.size(); ++i)
    if (const int rank = RankOf(table.CardArray[i].get())) ++unseen.counts[std::size_t(rank - 1)];
  if (!table._showDealerValue)
    if (const int rank = RankOf(table._closedCard.get())) ++unseen.counts[std::size_t(rank - 1)];
  return unseen;
}

// A decision is open: the insurance question, or a hand's turn with no card on its way.
bool DecisionOpen(const GamePlayController& table) {
  if (!table.dealerCards[0]) return false;
  if (table._gameState == GameState::Insurance) return true;
  return (table._gameState == GameState::FirstDeal || table._gameState == GameState::TwoPlusDeal) &&
         !table._autoStand;
}

}  // namespace

std::optional<strategy::HintRequest> HintRequestAt(const GamePlayController& table,
                                                   const UltimateController& profile) {
  if (!DecisionOpen(table)) return std::nullopt;
  const int up = RankOf(table.dealerCards[0].get());
  if (up == 0) return std::nullopt;
  strategy::HintRequest request;
  request.situation.up = up;
  if (table._gameState == GameState::Insurance) {
    request.insurance = true;
    request.situation.unseen = Unseen(table);
    return request;
  }
  const bool first = table._gameState == GameState::FirstDeal;
  auto& s = request.situation;
  const bool right = table._splitted && !table._splitLeft;
  s.hand = Ranks(right ? table.splitPlayerCards : table.playerCards);
  s.unseen = Unseen(table);
  s.splitHand = table._splitted;
  if (first && s.hand.size() == 2) {
    // As the table offers them: a stake must be covered by the free chips.
    const double stake = !table._splitted ? profile.bet : (right ? table._betRight : table._betLeft);
    s.mayDouble = stake <= profile.chips;
    s.maySplit = !table._splitted && table._isSplittable && profile.bet <= profile.chips;
    s.maySurrender = !table._splitted;
    s.bet = table._splitted ? 0 : profile.bet;
  }
  return request;
}

std::string DecisionKey(const GamePlayController& table) {
  return std::to_string(int(table._gameState)) + "/" + std::to_string(table._index) + "/" +
         std::to_string(table._splitted) + std::to_string(table._splitLeft) +
         std::to_string(table._autoStand);
}

void StrategyHint::ShowHint() {
  auto* profile = UltimateController::Instance();
  if (!table || !profile) return;
  auto request = HintRequestAt(*table, *profile);
  if (!request) return;
  if (!worker_) worker_ = std::make_shared<strategy::HintWorker>();
  request->id = ++asked_;
  askedFor_ = DecisionKey(*table);
  worker_->Submit(std::move(*request));
  if (hintText) hintText->text = "\u2026";
  if (panel) panel->SetActive(true);
}

void StrategyHint::Place(bool insurance) {
  if (hintButton) hintButton->gameObject()->localPosition = insurance ? buttonAtInsurance : buttonAtPlay;
  if (panel) panel->localPosition = insurance ? panelAtInsurance : panelAtPlay;
}

void StrategyHint::OnDestroy() {
  // Waits for a hint under way (milliseconds), so no thread outlives the table.
  worker_.reset();
}

void StrategyHint::HidePanel() {
  askedFor_.clear();
  if (panel && panel->activeSelf()) panel->SetActive(false);
}

void StrategyHint::Update() {
  if (!table) return;
  auto* profile = UltimateController::Instance();
  const bool open = profile && !table->_paused && DecisionOpen(*table);
  if (open) Place(table->_gameState == GameState::Insurance);
  if (hintButton && hintButton->gameObject()->activeSelf() != open) hintButton->gameObject()->SetActive(open);
  // A hint belongs to the decision it was asked for.
  if (!askedFor_.empty() && (!open || DecisionKey(*table) != askedFor_)) HidePanel();
  if (!worker_) return;
  if (auto result = worker_->Take()) {
    if (result->id == asked_ && !askedFor_.empty() && hintText)
      hintText->text = strategy::HintText(*result, LocalizationManager::CurrentCulture());
  }
}

}  // namespace game
