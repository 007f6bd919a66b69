// The hint as the player reads it: the best play on the first line, then
// every play on offer with its value in percent of the bet (on two lines
// when there are more than three). A value the
// engine could only approximate is marked with "≈".
#pragma once

#include <string>

#include "game/strategy/HintWorker.h"
#include "platform/culture/Culture.h"

namespace game::strategy {

// A value in units of the bet as a signed percentage with one decimal, in
// the culture's way of writing a percentage ("−12.3 %", "−%12,3").
std::string PercentText(double value, const platform::Culture& culture);

// A share (0.875) as an unsigned percentage, as PercentText writes it: with
// one decimal ("87.5 %"), or whole ("2 %").
std::string ShareText(double share, const platform::Culture& culture, bool tenths = true);

std::string HintText(const HintResult& result, const platform::Culture& culture);

}  // namespace game::strategy
