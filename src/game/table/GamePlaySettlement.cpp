// Settling the main hand: paying or taking the stake, the outcome banner,
// and the statistics and experience it earns.
#include <cmath>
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
#include "game/table/rules/HandTotals.h"
#include "game/table/rules/ChipsText.h"
#include "game/table/rules/PayoutTexts.h"
#include "game/table/rules/RewardTexts.h"
#include "game/table/rules/Payouts.h"

namespace game {

namespace {

// Experience for a won hand and for a push; a lost hand earns none. SettleSplitHand adds its own
// literal 10 and 3, so changing these constants leaves split hands as they are.
constexpr double kWinExp = 10;
constexpr double kPushExp = 3;

void ApplyLook(engine::Text* text, const AmountTextLook& look) {
  if (!text) return;
  text->bestFit = look.bestFit;
  if (look.fontSize) text->fontSize = float(*look.fontSize);
  text->text = look.text;
}

}  // namespace

// Works through the pile's direct children and skips those without a Chip. The raise is relative:
// a chip on layer 5 with a raise of 12 goes to 17, and a second call would take it to 29. The
// split settlement therefore passes 0, having raised its piles beforehand.
void GamePlayController::SendPile(engine::GameObject* pile, bool toPlayer, int layerRaise, const char* state) {
  if (!pile) return;
  for (auto& object : pile->children()) {
    auto* chip = object->GetComponent<Chip>();
    if (!chip) continue;
    SetAnimatorEnabled(object.get(), true);
    chip->SetSortingOrder(chip->SortingOrder() + layerRaise);
    if (toPlayer)
      chip->GoPlayer();
    else
      chip->GoDealer();
    PlayState(object.get(), state);
  }
}

void GamePlayController::Vibrate() {
  // The desktop has no vibration motor; the setting is honoured where there is one.
}

// May run again for the same round: _flag2 lets a win or loss through once and _flag6 a push, so a
// repeated call books nothing more. Both must be cleared before the next round can settle.
void GamePlayController::EndStep() {
  auto& profile = *UltimateController::Instance();
  const double bet = profile.bet;
  // The flag is set before settling. SplitCoroutine shares _flag2 as its mark that the left pile's
  // layers are raised.
  auto winOrLose = [&](auto&& settle) {
    if (_flag2) return;
    _flag2 = true;
    settle();
  };
  switch (_winState) {
    case WinState::PlayerBlackjack:
      winOrLose([&] { WinFunc(true, _double, bet, false); });
      break;
    case WinState::DealerBusts:
      winOrLose([&] { WinFunc(false, _double, bet, true); });
      break;
    case WinState::PlayerBusts:
      // _flag guards this animation apart from the settlement; for a blackjack CheckBlackjack has
      // already started it.
      if (!_flag) {
        _flag = true;
        StartCoroutine(kapaliKartAnim());
      }
      winOrLose([&] { LoseFunc(true, _double, bet); });
      break;
    case WinState::Push:
      if (!_flag6) {
        _flag6 = true;
        PushFunc(bet);
      }
      break;
    // DealerBlackjack has no case of its own and is decided here by the totals: 20 against 21 goes
    // to LoseFunc, which picks the note from _winState.
    default: {
      std::int32_t p = HandValue({_playerValue, _playerValue2, _hasAce});
      std::int32_t c = HandValue({_compValue, _compValue2, _hasAceComp});
      if (p < c) {
        winOrLose([&] { LoseFunc(false, _double, bet); });
      } else if (p > c) {
        winOrLose([&] { WinFunc(false, _double, bet, false); });
      } else if (p != 0 && !_flag6) {
        // Equal totals of 0 settle nothing; the p != 0 test keeps them from counting as a push.
        _flag6 = true;
        PushFunc(bet);
      }
      break;
    }
  }
}

void GamePlayController::ShowOutcomeNote(const std::string& text) {
  if (!bustText) return;
  bustText->text = text;
  PlayState(bustAnim.get(), "Busted");
}

// Call it once the wallet has booked the whole round: StrategyCoach takes the change in the count
// as the moment to work out the round's net result.
void GamePlayController::RoundSettled() {
  ++roundsSettled_;
  Invoke("StartOver", 2.0f);
}

// isBusted means the dealer's bust. isDouble only sends the second pile along; betAmount is
// settled as given and not doubled here.
void GamePlayController::WinFunc(bool isBj, bool isDouble, double betAmount, bool isBusted) {
  auto& profile = *UltimateController::Instance();
  auto* analytics = Analytics(world());
  if (isBusted) ShowOutcomeNote(LocalizationManager::GetLocalizedText("dealerBusted", TextType::NORMAL));
  SendPile(parentChip.get(), true, placeComp + place, "Disappear");
  profile.totalWin += 1;
  profile.exp += kWinExp;
  _winCond = WinCondition::Win;
  if (analytics) ReportHandEnded(*analytics, HandOutcome::Win);
  if (isDouble) SendPile(parentChip2.get(), true, placeComp + place, "Disappear");

  const auto& culture = LocalizationManager::CurrentCulture();
  if (isBj) {
    // The wallet is given the credit, while the record and tmpGain use the gain.
    Wallet(profile).Settle(betAmount, BlackjackCredit(betAmount), ChipFlow::HandBlackjack);
    PlayState(canvas.get(), "BlackJack");
    if (profile.vibrate) Vibrate();
    if (BlackjackGain(betAmount) > profile.highestGain) profile.highestGain = BlackjackGain(betAmount);
    ApplyLook(bjWinText.get(), BlackjackTextLook(betAmount, culture));
    profile.totalBJ += 1;
    profile.tmpBJCount += 1;
    profile.tmpGain += float(BlackjackGain(betAmount));
  } else {
    Wallet(profile).Settle(betAmount, WinCredit(betAmount), ChipFlow::HandWin);
    PlayState(canvas.get(), "Win");
    if (betAmount > profile.highestGain) profile.highestGain = betAmount;
    ApplyLook(winText.get(), WinTextLook(betAmount, culture));
    profile.tmpGain += float(betAmount);
  }
}

// A bust takes precedence over the dealer's blackjack when the note is chosen; a plain loss on
// totals shows no note.
void GamePlayController::LoseFunc(bool isBust, bool isDouble, double betAmount) {
  auto& profile = *UltimateController::Instance();
  Wallet(profile).Lose(betAmount);
  SendPile(parentChip.get(), false, placeComp + place, "Disappear");
  PlayState(canvas.get(), "Lose");
  profile.totalLose += 1;
  profile.tmpLose += float(betAmount);
  _winCond = WinCondition::Lose;
  if (auto* analytics = Analytics(world())) ReportHandEnded(*analytics, HandOutcome::Lose);
  if (isBust) {
    profile.totalBust += 1;
    ShowOutcomeNote(LocalizationManager::GetLocalizedText("youAreBusted", TextType::NORMAL));
  } else if (_winState == WinState::DealerBlackjack) {
    std::string note = LocalizationManager::GetLocalizedText("dealerBlackjack", TextType::NORMAL);
    // Nothing is credited here: _insurancePaid is only written into the note.
    if (_insurancePaid > 0)
      note += " " + ReplaceEllipsis(LocalizationManager::GetLocalizedText("insurancePays", TextType::NORMAL),
                                    PlusChipsText(_insurancePaid, LocalizationManager::CurrentCulture()));
    ShowOutcomeNote(note);
  }
  if (isDouble) SendPile(parentChip2.get(), false, placeComp + place, "Disappear");
}

void GamePlayController::PushFunc(double betAmount) {
  auto& profile = *UltimateController::Instance();
  auto* analytics = Analytics(world());
  PlayState(canvas.get(), "Push");
  // A push on 21 is named a double blackjack only if the player drew no card and did not split; 7,
  // 7, 7 is a plain push.
  if (IsTwentyOne({_playerValue, _playerValue2, _hasAce}) && _hitCount == 0 && !_splitted)
    ShowOutcomeNote(LocalizationManager::GetLocalizedText("bothBlackjack", TextType::NORMAL));
  // The credit equals the stake, so a bet of 100 comes back as 100.
  Wallet(profile).Settle(betAmount, betAmount, ChipFlow::HandPush);
  SendPile(parentChip.get(), true, placeComp + place, "Disappear");
  profile.exp += kPushExp;
  profile.totalPush += 1;
  _winCond = WinCondition::Push;
  if (analytics) ReportHandEnded(*analytics, HandOutcome::Push);
}

}  // namespace game
