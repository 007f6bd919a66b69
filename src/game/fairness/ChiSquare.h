// The chi-square distribution's upper tail, for judging a table of counts.
#pragma once

namespace game {

// P(X >= chiSquare) for X chi-square distributed with degreesOfFreedom (> 0)
// degrees of freedom: the p-value of a goodness-of-fit test. 1 for a
// chi-square at or below 0; NaN for degreesOfFreedom <= 0.
double ChiSquareUpperTail(double chiSquare, double degreesOfFreedom);

}  // namespace game
