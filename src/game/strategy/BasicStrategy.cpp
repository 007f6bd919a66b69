/*
 * Reduces valued two-card hands to a chart with one code per row and up card. StrategyChartText
 * values the hands of a full shoe, DeriveChart chooses which hands form a row, Row sums their
 * weighted play values per column, and CodeFor turns the sums into a code that FormatChart prints.
 * The row tests look for an ace in first only, so a hand must list its ace there.
 */
#include "game/strategy/BasicStrategy.h"

#include <functional>

namespace game::strategy {
namespace {

// The chart's code for the best of the summed values.
std::string CodeFor(const std::array<double, kPlays>& value, const std::array<bool, kPlays>& offered) {
  // A tie keeps a, so the play compared earlier wins; when neither is offered, b comes back.
  auto better = [&](Play a, Play b) {  // a, unless b is offered and worth more
    if (!offered[std::size_t(a)]) return b;
    if (!offered[std::size_t(b)]) return a;
    return value[std::size_t(b)] > value[std::size_t(a)] ? b : a;
  };
  Play best = Play::Stand;
  for (Play p : {Play::Hit, Play::Double, Play::Split, Play::Surrender}) best = better(best, p);
  // The fallback when the best play cannot be made. With Stand -0.2, Hit -0.1 and Double 0.1, best
  // is Double and this is Hit, which gives "Dh".
  const Play hitOrStand = better(Play::Stand, Play::Hit);
  switch (best) {
    case Play::Stand:
      return "S";
    case Play::Hit:
      return "H";
    case Play::Double:
      return hitOrStand == Play::Hit ? "Dh" : "Ds";
    case Play::Split:
      return "P";
    case Play::Surrender: {
      const Play otherwise = better(hitOrStand, Play::Split);
      return otherwise == Play::Split ? "Rp" : (otherwise == Play::Hit ? "Rh" : "Rs");
    }
  }
  return "?";
}

ChartRow Row(const std::string& label, const std::vector<FirstHand>& hands, bool withSplit,
             const std::function<bool(const FirstHand&)>& inRow) {
  ChartRow row;
  row.label = label;
  for (std::size_t column = 0; column < kChartUpCards.size(); ++column) {
    std::array<double, kPlays> value{};
    std::array<bool, kPlays> offered{};
    offered.fill(true);
    bool any = false;
    for (const auto& hand : hands) {
      if (hand.up != kChartUpCards[column] || !inRow(hand)) continue;
      if (hand.evaluation.verdict != Verdict::Valued) continue;
      any = true;
      // What the decision is worth: the chance it is dealt and not ended by the dealer's blackjack.
      const double weight = hand.chance * (1 - hand.dealerBlackjack);
      for (int i = 0; i < kPlays; ++i) {
        const auto& v = hand.evaluation.plays[std::size_t(i)];
        // One counted hand without the play rules it out for the whole column, so sums are
        // compared only for plays that all those hands offer.
        offered[std::size_t(i)] = offered[std::size_t(i)] && v.offered;
        // The sums need no division by the total weight: a column's plays share the same weights,
        // so their order stays the same.
        value[std::size_t(i)] += weight * v.value;
      }
    }
    if (!withSplit) offered[std::size_t(Play::Split)] = false;
    row.codes[column] = any ? CodeFor(value, offered) : "?";
  }
  return row;
}

}  // namespace

std::vector<ChartRow> DeriveChart(const std::vector<FirstHand>& hands) {
  std::vector<ChartRow> rows;
  for (int total = 5; total <= 20; ++total) {
    // Hard totals from two different cards; a total only a pair makes (20) from that pair, unsplit.
    auto unpaired = [total](const FirstHand& h) {
      // Hard 16 takes 10 with 6 and 9 with 7; 8 with 8 is left to its pair row.
      return h.first != kAce && h.first != h.second && h.first + h.second == total;
    };
    bool any = false;
    for (const auto& h : hands) any = any || unpaired(h);
    if (any) {
      rows.push_back(Row("hard " + std::to_string(total), hands, false, unpaired));
    } else {
      rows.push_back(Row("hard " + std::to_string(total), hands, false, [total](const FirstHand& h) {
        return h.first != kAce && h.first == h.second && h.first + h.second == total;
      }));
    }
  }
  // With the ace as 11, soft 13 is ace and 2, and soft 20 is ace and 9; two aces belong to the
  // pair rows.
  for (int total = 13; total <= 20; ++total)
    rows.push_back(Row("soft " + std::to_string(total), hands, false, [total](const FirstHand& h) {
      return h.first == kAce && h.second != kAce && 11 + h.second == total;
    }));
  for (int rank = 2; rank <= kRanks + 1; ++rank) {
    // The loop's last step, 11, becomes the ace, which puts that pair after the tens.
    const int r = rank == kRanks + 1 ? kAce : rank;
    rows.push_back(Row(std::string("pair ") + (r == kAce ? "A" : std::to_string(r)), hands, true,
                       [r](const FirstHand& h) { return h.first == r && h.second == r; }));
  }
  return rows;
}

std::string FormatChart(const std::vector<ChartRow>& rows) {
  std::string out;
  for (const auto& row : rows) {
    out += row.label + ":";
    for (const auto& code : row.codes) out += " " + code;
    out += "\n";
  }
  return out;
}

}  // namespace game::strategy

namespace game::strategy {

std::string StrategyChartText(int decks) {
  const ExpectationEngine engine(TableRules());
  return FormatChart(DeriveChart(ValueFirstHands(engine, FullShoe(decks))));
}

}  // namespace game::strategy
