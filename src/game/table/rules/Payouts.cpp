/*
 * Plain arithmetic with no shared state; none of the credits is capped here, and stake 5 credits
 * 12 but gains 7.5.
 */
#include "game/table/rules/Payouts.h"

#include <cmath>

namespace game {

double CapChips(double value) { return value > kChipCap ? kChipCap : value; }

double BlackjackCredit(double stake) { return std::floor(stake * 2.5); }

double BlackjackGain(double stake) { return stake * 1.5; }

double WinCredit(double stake) { return stake + stake; }

double SurrenderRefund(double bet) { return std::trunc(bet * 0.5); }

}  // namespace game
