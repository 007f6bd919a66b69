// The player's money: the free chips (`chips`), the main bet (`bet`) and the
// side bet (`sideBet`) of the profile change only through a Wallet, which
// reports each movement as its analytics resource event and keeps a ledger
// of the run, so that no chip can appear or vanish unnoticed.
//
// The wallet also keeps the save current: whatever it changes outside the
// betting phase (a stake, a settlement, a bonus) is saved at once, so a crash
// or a kill loses at most the hand in play and can never undo one.
//
// A stake is money taken from the free chips onto the table. It stays "on the
// table" until it is settled: paid back with or without winnings, or kept by
// the house. Amounts are chips, as 64-bit floats.
#pragma once

#include "game/services/AnalyticsReports.h"

namespace game {

class UltimateController;

enum class BetSpot { Main, Side };

// The most one credit from outside the table may bring. The game's largest
// reward (a top-up to the highest table's minimum stake) is a tenth of it;
// more, or an amount that is not a number, is a damaged value's and refused.
inline constexpr double kLargestCredit = 1'000'000;

// What has moved since the run began. For every frame of a run:
//   chips + staked == opening + credited - lost
struct WalletLedger {
  double opening = 0;   // the free chips when the ledger was opened
  double staked = 0;    // taken from the free chips and not yet settled
  double credited = 0;  // paid by the house beyond returned stakes: winnings, bonuses
  double lost = 0;      // stakes the house kept
  bool betsOpen = false;  // the stakes on the spots may still be taken back
};

class Wallet {
 public:
  explicit Wallet(UltimateController& profile) : profile_(profile) {}

  // Starts the ledger over from the present balance (after the save is read).
  void OpenLedger();

  // A stake onto a spot: `amount` leaves the free chips. False, and nothing
  // moves, when the free chips cannot cover it.
  bool Place(BetSpot spot, double amount, ChipFlow why = ChipFlow::ChipPlaced);
  // A stake on the table that no spot field holds (a split hand, a doubled
  // split hand, insurance). False when the free chips cannot cover it.
  bool Stake(double amount, ChipFlow why);
  // A stake taken off its spot back to the free chips (at most what is there).
  void TakeBack(BetSpot spot, double amount, ChipFlow why = ChipFlow::ChipTakenBack);
  // Every stake still on the spots back to the free chips (leaving while betting).
  void ReturnSpots();
  // A chip moved from one spot to the other; the free chips do not change.
  void Move(BetSpot from, BetSpot to, double amount);

  // A stake of `stake` is settled: `paid` (0 when lost, the stake for a push,
  // more for a win) goes to the free chips. `why` names a paid-out event.
  void Settle(double stake, double paid, ChipFlow why);
  // The house keeps `stake`.
  void Lose(double stake) { Settle(stake, 0, ChipFlow::ChipTakenBack); }
  // Chips from outside the table: a bonus, a reward, a rescue. Saved at
  // once. An amount beyond kLargestCredit, negative or not a number is
  // refused and logged; nothing moves.
  void Credit(double amount, ChipFlow why);
  // Raises the free chips to `target` (a themed table's rescue); the rise is
  // a credit, refused as Credit refuses.
  void TopUpTo(double target, ChipFlow why);

  // The round is over: the spots are emptied. A stake still unsettled by now
  // (insurance the dealer did not need) is kept by the house.
  void ClearSpots();
  // The hand in play is given up (leaving mid-round): every stake is lost.
  void Forfeit();

  // Bets open: the stakes on the spots are the player's until committed.
  void OpenBets();
  // The deal: the stakes on the spots belong to the hand from now on.
  void CommitStakes();
  // The balance a save keeps: the free chips, plus the stakes on the spots
  // while bets are open (a run that ends then must not take them along).
  double BalanceToKeep() const;

  // Keeps the balance at or under the cap. True when it had to be cut; the
  // cut is logged as a loss so the ledger still balances.
  bool Cap();

  double chips() const;
  double onSpot(BetSpot spot) const;

 private:
  double& SpotField(BetSpot spot);
  bool Take(double amount, ChipFlow why);
  void Keep();
  void Report(ChipFlow why, double amount);

  UltimateController& profile_;
};

}  // namespace game
