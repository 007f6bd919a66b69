// The fairness report's figures: exact values as a fair shoe gives them, a
// small seeded run of the table's own shuffle and deal inside its bounds, and
// a known unfair shuffle caught.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "game/fairness/FairnessReport.h"
#include "game/table/rules/Shoe.h"

namespace {

using game::SideBetPair;

TEST(FairnessReport, ExactValuesAreThoseOfAFairShoe) {
  struct Row {
    int decks;
    SideBetPair kind;
    double chance;
  };
  for (Row row : {Row{6, SideBetPair::Perfect, 0.016077}, Row{6, SideBetPair::Colored, 0.019293},
                  Row{6, SideBetPair::Mixed, 0.038585}, Row{8, SideBetPair::Perfect, 0.016867},
                  Row{8, SideBetPair::Colored, 0.019277}, Row{8, SideBetPair::Mixed, 0.038554}}) {
    EXPECT_NEAR(game::ExactPairChance(row.decks, row.kind), row.chance, 5e-7) << row.decks;
  }
  EXPECT_DOUBLE_EQ(game::ExactTenUnderAnAceChance(6), 96.0 / 311.0);
  // 31 x 5 + 11 x 6 + 6 x 12 chips back for every 311 staked.
  EXPECT_DOUBLE_EQ(game::ExactSideBetReturn(6), 293.0 / 311.0);
  EXPECT_DOUBLE_EQ(game::ExactSideBetReturn(8), 401.0 / 415.0);
}

void ExpectWithin(const game::Estimate& e, double exact, const std::string& what) {
  ASSERT_GT(e.standardError, 0.0) << what;
  EXPECT_LT(std::fabs(e.value - exact), 4.0 * e.standardError)
      << what << ": " << e.value << " ± " << e.standardError << ", exact " << exact;
}

// Seeded, so the same figures every run; 4 standard errors leave a fair shoe
// well inside, while a shoe that dealt pairs or tens a tenth too often
// would fall outside.
TEST(FairnessReport, ASeededRunOfTheTablesShoeFallsInsideItsBounds) {
  constexpr std::int64_t kRounds = 60000;
  engine::Random random(20261224);
  const game::FairnessFigures figures = game::RunFairness(kRounds, random);

  const game::PositionCounts& oneDeck = figures.oneDeck;
  ASSERT_EQ(oneDeck.shuffles(), kRounds);
  for (int i = 0; i < game::kCardsPerDeck; ++i) {
    std::int64_t byPosition = 0, byCard = 0;
    for (int j = 0; j < game::kCardsPerDeck; ++j) {
      byPosition += oneDeck.Count(i, j);
      byCard += oneDeck.Count(j, i);
    }
    ASSERT_EQ(byPosition, kRounds) << "every shuffle puts one card at position " << i;
    ASSERT_EQ(byCard, kRounds) << "every shuffle puts card " << i << " somewhere";
  }
  const double df = game::PositionCounts::kDegreesOfFreedom, scale = game::PositionCounts::kScale;
  EXPECT_LT(std::fabs(oneDeck.ChiSquare() - scale * df), 4.0 * scale * std::sqrt(2.0 * df))
      << oneDeck.ChiSquare();
  EXPECT_GT(game::OneDeckPValue(oneDeck), 1e-4);

  for (const game::DealCounts* counts : {&figures.sixDecks, &figures.eightDecks}) {
    const std::string shoe = std::to_string(counts->decks) + " decks";
    ASSERT_EQ(counts->rounds, kRounds) << shoe;
    for (SideBetPair kind : {SideBetPair::Perfect, SideBetPair::Colored, SideBetPair::Mixed}) {
      ExpectWithin(game::PairFrequency(*counts, kind), game::ExactPairChance(counts->decks, kind),
                   shoe + " pair kind " + std::to_string(int(kind)));
    }
    ExpectWithin(game::SideBetReturn(*counts), game::ExactSideBetReturn(counts->decks), shoe + " side bet");
    // About one up card in 13 is an ace.
    EXPECT_NEAR(double(counts->aceUpCards) / kRounds, 1.0 / 13.0, 0.005) << shoe;
    ExpectWithin(game::TenUnderAnAce(*counts), game::ExactTenUnderAnAceChance(counts->decks), shoe + " ten");
  }
  EXPECT_EQ(figures.sixDecks.decks, 6);
  EXPECT_EQ(figures.eightDecks.decks, 8);
}

// The shuffle the table must not use - each position swapped with one drawn
// from the whole deck - favours some cards at some positions; the
// card-by-position table sees it plainly at this size.
TEST(FairnessReport, ChiSquareCatchesTheWholeDeckSwap) {
  engine::Random random(5);
  game::PositionCounts naive, fair;
  for (int i = 0; i < 20000; ++i) {
    std::vector<int> deck = game::ShoeOrder(1), shoe = game::ShoeOrder(1);
    for (std::size_t at = 0; at < deck.size(); ++at)
      std::swap(deck[at], deck[std::size_t(random.Range(0, game::kCardsPerDeck))]);
    naive.Add(deck);
    game::ShuffleShoe(shoe, random);
    fair.Add(shoe);
  }
  EXPECT_LT(game::OneDeckPValue(naive), 1e-6) << naive.ChiSquare();
  EXPECT_GT(game::OneDeckPValue(fair), 1e-4) << fair.ChiSquare();
}

// A fair shuffle's p-values are spread evenly over 0 to 1: their mean is a
// half. Judged as 52 independent draws a shuffle, a fair one's mean p-value
// would be near a quarter.
TEST(FairnessReport, AFairShufflesPValuesAreEven) {
  engine::Random random(11);
  constexpr int kRuns = 100;
  double sum = 0.0;
  int belowFivePercent = 0;
  for (int run = 0; run < kRuns; ++run) {
    const double p = game::OneDeckPValue(game::CountOneDeckShuffles(1000, random));
    sum += p;
    if (p < 0.05) ++belowFivePercent;
  }
  // The mean of 100 even draws: 0.5 with a spread of 0.029.
  EXPECT_NEAR(sum / kRuns, 0.5, 0.12);
  EXPECT_LE(belowFivePercent, 14);
}

TEST(FairnessReport, PositionCountsRefuseWhatIsNoDeck) {
  game::PositionCounts counts;
  counts.Add({1, 2, 3});
  std::vector<int> outside = game::ShoeOrder(1);
  outside[3] = 52;
  counts.Add(outside);
  EXPECT_EQ(counts.shuffles(), 0);
  EXPECT_EQ(counts.ChiSquare(), 0.0);
}

std::string Report(std::int64_t rounds, std::optional<std::uint64_t> seed) {
  engine::Random random(seed.value_or(99));
  std::ostringstream out;
  game::WriteFairnessReport(game::RunFairness(rounds, random), seed, out);
  return out.str();
}

TEST(FairnessReport, EveryFigureHasItsLabelledLine) {
  const std::string text = Report(2000, 5);
  for (const char* expected : {"fairness report: 2000 rounds from each shoe, seed 5\n",
                               "shuffle 1 deck: card by position over 2000 shuffles: chi-square ",
                               " on 2601 degrees of freedom",
                               "p-value ",
                               "perfect pairs 6 decks: perfect  0.0",
                               "(exact 0.016077",
                               "perfect pairs 6 decks: coloured 0.0",
                               "(exact 0.019293",
                               "perfect pairs 6 decks: mixed    0.0",
                               "(exact 0.038585",
                               "perfect pairs 6 decks: side bet returns ",
                               "(exact 0.94212",
                               "ten under an ace 6 decks: 0.",
                               "(exact 96/311 = 0.308682",
                               "perfect pairs 8 decks: perfect  0.0",
                               "(exact 0.016867",
                               "(exact 0.019277",
                               "(exact 0.038554",
                               "ten under an ace 8 decks: ",
                               " standard errors)"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
  }
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12) << text;
  EXPECT_EQ(Report(2000, 5), text) << "a seed reports the same figures again";
  EXPECT_NE(Report(10, std::nullopt).find("generator seeded from the system"), std::string::npos);
}

// One round: nothing to divide by for most figures, and still a report.
TEST(FairnessReport, OneRoundStillReports) {
  const std::string text = Report(1, 3);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12) << text;
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  EXPECT_EQ(text.find("inf"), std::string::npos) << text;
}

}  // namespace
