// How the won amount is written over the table: the blackjack amount
// (bjWinText) and the amount of any other win (winText). Large amounts switch
// the text to best fit so they stay inside their box; smaller ones get a font
// size by their number of digits.
#pragma once

#include <optional>
#include <string>

#include "platform/culture/Culture.h"

namespace game {

struct AmountTextLook {
  bool bestFit = false;
  std::optional<int> fontSize;  // only when best fit is off; else the text keeps its size
  std::string text;             // "+" and the credited amount, "+1050"
};

// For a blackjack on the stake; the amount is BlackjackCredit(stake).
AmountTextLook BlackjackTextLook(double stake, const platform::Culture& culture);
// For an ordinary win on the stake; the amount is WinCredit(stake).
AmountTextLook WinTextLook(double stake, const platform::Culture& culture);

}  // namespace game
