// The insurance question after an ace up card, and the Perfect Pairs side
// bet settled just before it.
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
#include "game/table/rules/PerfectPairs.h"

namespace game {

namespace {

// Half the bet, kept exact: half chips included.
double InsuranceStake(double bet) { return bet * 0.5; }

}  // namespace

engine::Routine GamePlayController::CheckPerfectPair() {
  co_await engine::WaitForSeconds{0.1f};
  auto& profile = *UltimateController::Instance();
  if (profile.sideBet != 0) {
    auto* first = playerCards[0] ? playerCards[0]->GetComponent<Cards>() : nullptr;
    auto* second = playerCards[1] ? playerCards[1]->GetComponent<Cards>() : nullptr;
    std::optional<SideBetPair> pair;
    if (first && second) pair = PairOf(first->value3, first->suit, second->value3, second->suit);
    auto* analytics = Analytics(world());
    if (pair) {
      if (analytics) ReportSideBetWon(*analytics, *pair);
      SendPile(parentChipSideBet.get(), true, placeComp + place, "DisappearSide");
      profile.exp += 10;
      double amount = PairMultiplier(*pair) * profile.sideBet;
      if (winText) {
        winText->text = PlusChipsText(amount, LocalizationManager::CurrentCulture());
        winText->bestFit = true;
      }
      Wallet(profile).Settle(profile.sideBet, amount, ChipFlow::SideBetWon);
      profile.tmpGain += float(profile.sideBet);
      PlayState(canvas.get(), "WinSide");
      co_await engine::WaitForSeconds{1.5f};
      co_await engine::WaitForSeconds{0.5f};
    } else {
      Wallet(profile).Lose(profile.sideBet);
      SendPile(parentChipSideBet.get(), false, placeComp + place, "DisappearSide");
      co_await engine::WaitForSeconds{0.5f};
    }
  }

  _gameState = GameState::FirstDeal;
  auto* up = dealerCards[0] ? dealerCards[0]->GetComponent<Cards>() : nullptr;
  if (up && up->value == 11) {
    // Insurance costs half the bet; it is offered only when the free chips cover it.
    if (insuranceYesButton)
      SetShown(insuranceYesButton->gameObject(), InsuranceStake(profile.bet) <= profile.chips);
    SetShown(insurancePanel.get(), true);
    PlayState(canvas.get(), "InsuranceCome");
    _gameState = GameState::Insurance;
  } else {
    CheckBlackjack();
  }
}

void GamePlayController::InsuranceYes() {
  auto& profile = *UltimateController::Instance();
  if (_gameState != GameState::Insurance) return;
  double stake = InsuranceStake(profile.bet);
  if (!Wallet(profile).Stake(stake, ChipFlow::InsuranceTaken)) return;
  profile.insuranceBet = stake;
  _gameState = GameState::FirstDeal;
  CheckBlackjack();
  // The dealer's blackjack is known now: an insurance against it pays at once.
  if (IsTwentyOne({_compValue, _compValue2, _hasAceComp})) {
    InsuranceBet();
  } else {
    // No blackjack under the ace: the house keeps the insurance.
    Wallet(profile).Lose(stake);
    profile.insuranceBet = 0;
  }
}

void GamePlayController::InsuranceNo() {
  if (_gameState != GameState::Insurance) return;
  _gameState = GameState::FirstDeal;
  CheckBlackjack();
}

void GamePlayController::InsuranceBet() {
  auto& profile = *UltimateController::Instance();
  if (profile.insuranceBet <= 0) return;
  double stake = profile.insuranceBet;
  // Paid once: the stake is used up by the payment.
  profile.insuranceBet = 0;
  _insurancePaid = stake * 3.0;
  Wallet(profile).Settle(stake, _insurancePaid, ChipFlow::InsurancePaid);
}

}  // namespace game
