/*
 * Picks the look of a credited amount: best fit for large amounts, else a font size by size band,
 * then the culture's text for the amount.
 */
#include "game/table/rules/PayoutTexts.h"

#include "game/table/rules/ChipsText.h"
#include "game/table/rules/Payouts.h"

namespace game {
namespace {

// Both texts turn to best fit at the same stake, measured by the blackjack amount.
constexpr double kBestFitFrom = 100000;

bool BestFit(double stake) { return stake * 2.5 >= kBestFitFrom; }

}  // namespace

AmountTextLook BlackjackTextLook(double stake, const platform::Culture& culture) {
  AmountTextLook look;
  look.bestFit = BestFit(stake);
  if (!look.bestFit) {
    const double shown = stake * 2.5;
    // The band is judged before flooring: stake 3999 gives 9997.5 and size 31, with 9997 written.
    // Best fit takes over at stake 40,000, where 2.5 * 40,000 = 100,000.
    look.fontSize = shown >= 10000 ? 36 : shown >= 1000 ? 31 : 28;
  }
  look.text = PlusChipsText(BlackjackCredit(stake), culture);
  return look;
}

AmountTextLook WinTextLook(double stake, const platform::Culture& culture) {
  AmountTextLook look;
  look.bestFit = BestFit(stake);
  const double amount = WinCredit(stake);
  if (!look.bestFit) look.fontSize = amount >= 10000 ? 113 : amount >= 1000 ? 100 : 90;
  look.text = PlusChipsText(amount, culture);
  return look;
}

}  // namespace game
