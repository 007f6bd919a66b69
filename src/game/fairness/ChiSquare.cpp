#include "game/fairness/ChiSquare.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr double kEpsilon = 1e-15;
constexpr double kTiny = 1e-300;
constexpr int kMaxTerms = 100000;

// exp(-x) x^a / Gamma(a), in logarithms: both parts overflow on their own for
// the thousands of degrees of freedom of a card-by-position table.
double Prefactor(double a, double x) { return std::exp(-x + a * std::log(x) - std::lgamma(a)); }

// Lower regularized gamma P(a, x) by its series; converges fast for x < a + 1.
double LowerBySeries(double a, double x) {
  double term = 1.0 / a, sum = term;
  for (int n = 1; n < kMaxTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
  }
  return sum * Prefactor(a, x);
}

// Upper regularized gamma Q(a, x) by its continued fraction (modified Lentz);
// converges fast for x >= a + 1.
double UpperByFraction(double a, double x) {
  double b = x + 1.0 - a, c = 1.0 / kTiny, d = 1.0 / b, h = d;
  for (int i = 1; i < kMaxTerms; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1.0) < kEpsilon) break;
  }
  return h * Prefactor(a, x);
}

}  // namespace

double ChiSquareUpperTail(double chiSquare, double degreesOfFreedom) {
  if (!(degreesOfFreedom > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  if (!(chiSquare > 0.0)) return 1.0;
  const double a = degreesOfFreedom / 2.0, x = chiSquare / 2.0;
  return x < a + 1.0 ? 1.0 - LowerBySeries(a, x) : UpperByFraction(a, x);
}

}  // namespace game
