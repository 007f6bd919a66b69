/*
 * Picks the culture's one-decimal format for finite fractional amounts and its whole-number format
 * for the rest, NaN and infinities included.
 */
#include "game/table/rules/ChipsText.h"

#include <cmath>

namespace game {

std::string ChipsText(double amount, const platform::Culture& culture) {
  if (std::isfinite(amount) && amount != std::floor(amount)) return culture.FormatN1(amount);
  return culture.FormatN0(amount);
}

std::string PlusChipsText(double amount, const platform::Culture& culture) {
  return "+" + ChipsText(amount, culture);
}

}  // namespace game
