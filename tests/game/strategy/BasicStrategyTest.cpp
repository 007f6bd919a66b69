// The basic strategy the engine derives for a full six-deck shoe is the
// published chart, cell by cell.
#include <gtest/gtest.h>

#include <sstream>

#include "game/strategy/BasicStrategy.h"
#include "game/strategy/PublishedChart.h"

namespace {

using namespace game::strategy;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Cells (row label, column) where the derived chart differs from the published one.
std::vector<std::string> Differences(const StrategyRules& rules, int decks) {
  const ExpectationEngine engine(rules);
  const auto rows = DeriveChart(ValueFirstHands(engine, FullShoe(decks)));
  std::vector<std::string> out;
  const auto& published = strategytest::PublishedChartLines();
  for (std::size_t i = 0; i < rows.size() && i < published.size(); ++i) {
    auto words = Words(published[i]);
    for (std::size_t column = 0; column < kRanks && column + 2 < words.size(); ++column)
      if (rows[i].codes[column] != words[column + 2])
        out.push_back(rows[i].label + " v " + std::to_string(kChartUpCards[column]) + ": " +
                      rows[i].codes[column]);
  }
  return out;
}

TEST(BasicStrategyTest, SixDeckChartMatchesThePublishedChartInEveryCell) {
  const ExpectationEngine engine(TableRules());
  const auto hands = ValueFirstHands(engine, FullShoe(6));
  const auto rows = DeriveChart(hands);
  const auto& published = strategytest::PublishedChartLines();
  ASSERT_EQ(rows.size(), published.size());
  const char* upNames[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto words = Words(published[i]);
    ASSERT_EQ(words.size(), 12u) << published[i];  // the label is two words, then ten codes
    EXPECT_EQ(rows[i].label + ":", words[0] + " " + words[1]);
    for (std::size_t column = 0; column < kRanks; ++column)
      EXPECT_EQ(rows[i].codes[column], words[column + 2]) << rows[i].label << " against " << upNames[column];
  }
}

TEST(BasicStrategyTest, FourDecksMatchToo) {
  EXPECT_EQ(Differences(TableRules(), 4), std::vector<std::string>{});
}

// Eight decks part on one cell, soft 13 against a 5, where hit and double are
// within 0.0001 of the bet: the table's six-card dealer stop tips it to a hit.
TEST(BasicStrategyTest, EightDecksPartOnlyWhereTheSixCardStopDecides) {
  EXPECT_EQ(Differences(TableRules(), 8), std::vector<std::string>{"soft 13 v 5: H"});
  StrategyRules noStop;
  noStop.dealerStandsOnSixCards = false;
  EXPECT_EQ(Differences(noStop, 8), std::vector<std::string>{});
}

TEST(BasicStrategyTest, ChartTextIsOneRowALineWithSingleSpaces) {
  std::vector<ChartRow> rows(2);
  rows[0].label = "hard 5";
  rows[0].codes.fill("H");
  rows[1].label = "pair A";
  rows[1].codes = {"P", "Rp", "Rh", "Rs", "Dh", "Ds", "S", "H", "P", "P"};
  EXPECT_EQ(FormatChart(rows),
            "hard 5: H H H H H H H H H H\n"
            "pair A: P Rp Rh Rs Dh Ds S H P P\n");
}

// The else-part of a code is the better of the plays left once the first is not allowed.
TEST(BasicStrategyTest, CodesNameTheFallbackPlay) {
  auto code = [](std::array<double, kPlays> v, bool pair) {
    FirstHand hand;
    hand.first = hand.second = pair ? 8 : 10;
    if (!pair) hand.first = 6;
    hand.up = 2;
    hand.chance = 1;
    hand.evaluation.verdict = Verdict::Valued;
    for (int i = 0; i < kPlays; ++i) hand.evaluation.plays[std::size_t(i)] = {true, v[std::size_t(i)], true};
    if (!pair) hand.evaluation.plays[std::size_t(Play::Split)].offered = false;
    auto rows = DeriveChart({hand});
    for (const auto& row : rows)
      if (row.label == (pair ? "pair 8" : "hard 16")) return row.codes[0];
    return std::string("missing");
  };
  //            stand  hit   double split surrender
  EXPECT_EQ(code({-0.6, -0.55, -1.2, -2, -0.5}, false), "Rh");
  EXPECT_EQ(code({-0.55, -0.6, -1.2, -2, -0.5}, false), "Rs");
  EXPECT_EQ(code({-0.6, -0.55, -1.2, -0.52, -0.5}, true), "Rp");
  EXPECT_EQ(code({0.1, 0.2, 0.3, -2, -0.5}, false), "Dh");
  EXPECT_EQ(code({0.2, 0.1, 0.3, -2, -0.5}, false), "Ds");
  EXPECT_EQ(code({0.2, 0.1, 0.15, 0.25, -0.5}, true), "P");
  EXPECT_EQ(code({0.2, 0.1, 0.15, 0.25, -0.5}, false), "S");
}

}  // namespace
