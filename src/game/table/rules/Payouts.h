// What a settled hand puts back on the balance. Stakes were taken from the
// balance when placed, so every credit includes the stake. All amounts are
// 64-bit floats: a stake above 2^24 keeps every chip.
#pragma once

namespace game {

// The balance, highest bet and highest gain never go above this.
inline constexpr double kChipCap = 1.79769313486232e307;

// value, or kChipCap when it is larger.
double CapChips(double value);

// A blackjack pays 3 to 2, odd half chips dropped: floor(2.5 * stake).
double BlackjackCredit(double stake);
// The net gain of a blackjack, 1.5 * stake (kept whole only by the credit).
double BlackjackGain(double stake);
// Any other win pays 1 to 1: 2 * stake.
double WinCredit(double stake);
// Surrender gives back half the main bet, odd half chip dropped.
double SurrenderRefund(double bet);

}  // namespace game
