// Chips as the player reads them, everywhere an amount is shown: whole
// amounts with the culture's group separators ("1,234" / "1.234"), and a
// half chip, which an odd stake can leave, with its one decimal ("1,012.5"),
// so that what is written is what was credited.
#pragma once

#include <string>

#include "platform/culture/Culture.h"

namespace game {

std::string ChipsText(double amount, const platform::Culture& culture);
// "+" and the amount, for a credit shown over the table.
std::string PlusChipsText(double amount, const platform::Culture& culture);

}  // namespace game
