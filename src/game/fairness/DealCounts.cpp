/*
 * Deals rounds from one shoe and tallies what their first four cards make, beside closed-form
 * chances of the same events. DealRounds moves a read index through the shoe, looks the cards up
 * in a table of designs and adds pairs, credit and tens under an ace to the counts. The Exact
 * functions share no state with it and work from a deck count alone.
 */
#include "game/fairness/DealCounts.h"

#include <optional>
#include <vector>

#include "game/table/rules/DesignCards.h"
#include "game/table/rules/PerfectPairs.h"
#include "game/table/rules/Shoe.h"

namespace game {
namespace {

constexpr SideBetPair kKinds[] = {SideBetPair::Perfect, SideBetPair::Colored, SideBetPair::Mixed};

// The 52 designs once, looked up by index for every card dealt.
std::array<DesignCard, kCardsPerDeck> Designs() {
  std::array<DesignCard, kCardsPerDeck> designs{};
  for (int i = 0; i < kCardsPerDeck; ++i) designs[static_cast<std::size_t>(i)] = *DesignCardAt(i);
  return designs;
}

// One hand's four cards, before any decision.
struct InitialDeal {
  int player1, dealerUp, player2, hole;
};

}  // namespace

DealCounts DealRounds(int deckCount, std::int64_t rounds, engine::Random& random) {
  static const std::array<DesignCard, kCardsPerDeck> designs = Designs();
  // The usable count, not the one asked for, goes into the counts, so that exact chances worked
  // out from counts.decks fit the shoe really dealt.
  const int decks = UsableDeckCount(deckCount);
  DealCounts counts;
  counts.decks = decks;
  std::vector<int> shoe = ShoeOrder(decks);
  ShuffleShoe(shoe, random);
  ShuffleShoe(shoe, random);
  int index = 0;
  for (std::int64_t round = 0; round < rounds; ++round) {
    // There is no bounds check here: a round reads four cards, and the ReshuffleDue test after it
    // must bring index back to 0 before the shoe runs out.
    auto next = [&] { return shoe[static_cast<std::size_t>(index++)]; };
    InitialDeal deal{};
    deal.player1 = next();
    deal.dealerUp = next();
    deal.player2 = next();
    deal.hole = next();

    const DesignCard& a = designs[static_cast<std::size_t>(deal.player1)];
    const DesignCard& b = designs[static_cast<std::size_t>(deal.player2)];
    if (std::optional<SideBetPair> pair = PairOf(a.value3, a.suit, b.value3, b.suit)) {
      ++counts.pairs[static_cast<std::size_t>(*pair)];
      const double credit = PairMultiplier(*pair);
      counts.sideBetCredited += credit;
      // The squares let the spread be worked out later without keeping each round's credit.
      counts.sideBetCreditedSquares += credit * credit;
    }
    if (designs[static_cast<std::size_t>(deal.dealerUp)].value == 11) {
      ++counts.aceUpCards;
      if (designs[static_cast<std::size_t>(deal.hole)].value == 10) ++counts.tensUnderAnAce;
    }
    ++counts.rounds;

    if (ReshuffleDue(index, decks)) {
      index = 0;
      ShuffleShoe(shoe, random);
    }
  }
  return counts;
}

double ExactPairChance(int deckCount, SideBetPair kind) {
  // One card is already out, so 6 decks leave 311. The 1.0 also makes this a double; with an int
  // the divisions below would give 0.
  const double others = kCardsPerDeck * deckCount - 1.0;
  switch (kind) {
    case SideBetPair::Perfect:
      return (deckCount - 1) / others;
    case SideBetPair::Colored:
      return deckCount / others;
    case SideBetPair::Mixed:
      return 2.0 * deckCount / others;
  }
  return 0.0;
}

double ExactTenUnderAnAceChance(int deckCount) {
  return 16.0 * deckCount / (kCardsPerDeck * deckCount - 1.0);
}

double ExactSideBetReturn(int deckCount) {
  double sum = 0.0;
  // With 6 decks: (5 x 31 + 6 x 11 + 12 x 6) / 311 = 293 / 311, about 0.942.
  for (SideBetPair kind : kKinds) sum += ExactPairChance(deckCount, kind) * PairMultiplier(kind);
  return sum;
}

}  // namespace game
