#include "game/profile/Wallet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "game/profile/UltimateController.h"
#include "game/services/AnalyticsManager.h"
#include "game/table/rules/Payouts.h"

namespace game {

double& Wallet::SpotField(BetSpot spot) { return spot == BetSpot::Main ? profile_.bet : profile_.sideBet; }

double Wallet::chips() const { return profile_.chips; }
double Wallet::onSpot(BetSpot spot) const { return spot == BetSpot::Main ? profile_.bet : profile_.sideBet; }

void Wallet::Report(ChipFlow why, double amount) {
  if (auto* analytics = Analytics(profile_.world())) ReportChips(*analytics, why, amount);
}

void Wallet::OpenLedger() { profile_.ledger = WalletLedger{profile_.chips, 0, 0, 0}; }

void Wallet::Keep() {
  // While bets are open a save already counts the stakes on the spots as
  // the player's, so betting moves change nothing a save would hold.
  if (!profile_.ledger.betsOpen) profile_.Save();
}

bool Wallet::Take(double amount, ChipFlow why) {
  if (!(amount >= 0) || amount > profile_.chips) return false;
  profile_.chips -= amount;
  profile_.ledger.staked += amount;
  Report(why, amount);
  return true;
}

bool Wallet::Stake(double amount, ChipFlow why) {
  if (!Take(amount, why)) return false;
  Keep();
  return true;
}

bool Wallet::Place(BetSpot spot, double amount, ChipFlow why) {
  if (!Take(amount, why)) return false;
  SpotField(spot) += amount;
  Keep();
  return true;
}

void Wallet::TakeBack(BetSpot spot, double amount, ChipFlow why) {
  double& field = SpotField(spot);
  amount = std::clamp(amount, 0.0, field);
  field -= amount;
  profile_.chips += amount;
  profile_.ledger.staked -= amount;
  Report(why, amount);
}

void Wallet::ReturnSpots() {
  double stakes = profile_.bet + profile_.sideBet;
  if (stakes <= 0) return;
  profile_.chips += stakes;
  profile_.ledger.staked -= stakes;
  profile_.bet = profile_.sideBet = 0;
  Report(ChipFlow::StakesReturned, stakes);
}

void Wallet::Move(BetSpot from, BetSpot to, double amount) {
  double& source = SpotField(from);
  amount = std::clamp(amount, 0.0, source);
  source -= amount;
  SpotField(to) += amount;
}

void Wallet::Settle(double stake, double paid, ChipFlow why) {
  auto& ledger = profile_.ledger;
  ledger.staked -= stake;
  profile_.chips += paid;
  if (paid > stake)
    ledger.credited += paid - stake;
  else
    ledger.lost += stake - paid;
  if (paid > 0) Report(why, paid);
  Keep();
}

namespace {

// A credit the game could never pay (from a damaged level, prize or stake) is
// refused, so the balance never takes it in.
bool Refused(double amount, ChipFlow why) {
  if (amount == 0) return true;
  if (std::isfinite(amount) && amount > 0 && amount <= kLargestCredit) return false;
  const ChipFlowNames names = NamesOf(why);
  engine::LogError("wallet: a credit of " + std::to_string(amount) + " chips for " +
                   std::string(names.itemType) + "/" + std::string(names.itemId) +
                   " is refused; no reward of the game pays that");
  return true;
}

}  // namespace

void Wallet::Credit(double amount, ChipFlow why) {
  if (Refused(amount, why)) return;
  profile_.chips += amount;
  profile_.ledger.credited += amount;
  Report(why, amount);
  // A bonus is kept at once: a crash a moment later must not take it back.
  profile_.Save();
}

void Wallet::TopUpTo(double target, ChipFlow why) {
  double rise = target - profile_.chips;
  if (!(rise > 0) || Refused(rise, why)) return;
  profile_.chips = target;
  profile_.ledger.credited += rise;
  Report(why, rise);
  profile_.Save();
}

void Wallet::OpenBets() { profile_.ledger.betsOpen = true; }
void Wallet::CommitStakes() {
  profile_.ledger.betsOpen = false;
  // From here a crash forfeits the hand, as leaving it would: a kill cannot undo it.
  profile_.Save();
}

double Wallet::BalanceToKeep() const {
  double open = profile_.ledger.betsOpen ? profile_.bet + profile_.sideBet : 0;
  return CapChips(profile_.chips + open);
}

void Wallet::ClearSpots() {
  auto& ledger = profile_.ledger;
  if (ledger.staked != 0) {
    // Only an insurance the dealer did not need is left by now.
    ledger.lost += ledger.staked;
    ledger.staked = 0;
  }
  profile_.bet = profile_.sideBet = 0;
  profile_.insuranceBet = 0;
}

void Wallet::Forfeit() {
  auto& ledger = profile_.ledger;
  if (ledger.staked > 0) engine::LogInfo("in game: the hand in play is forfeited, stakes " + std::to_string(ledger.staked));
  ledger.lost += ledger.staked;
  ledger.staked = 0;
  ledger.betsOpen = false;
  profile_.bet = profile_.sideBet = 0;
  profile_.insuranceBet = 0;
}

bool Wallet::Cap() {
  if (!(profile_.chips >= kChipCap)) return false;
  profile_.ledger.lost += profile_.chips - kChipCap;
  profile_.chips = kChipCap;
  return true;
}

}  // namespace game
