// Hands and shoes the table cannot produce, or shoes too thin to play out:
// a clear verdict or honest values, never a crash, a hang or a NaN.
#include <gtest/gtest.h>

#include <cmath>

#include "game/strategy/PlayValues.h"

namespace {

using namespace game::strategy;

Composition Only(int rank, int count) {
  Composition c;
  c.counts[std::size_t(rank - 1)] = count;
  return c;
}

Situation At(std::vector<int> hand, int up, Composition unseen) {
  return FirstDecision(std::move(hand), up, unseen, TableRules());
}

struct Refusal {
  const char* what;
  Situation situation;
  Verdict verdict;
};

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, WithAVerdictAndAReason) {
  const ExpectationEngine engine;
  const Evaluation e = engine.Evaluate(GetParam().situation);
  EXPECT_EQ(e.verdict, GetParam().verdict) << GetParam().what;
  EXPECT_FALSE(e.note.empty());
  for (const auto& play : e.plays) EXPECT_FALSE(play.offered) << GetParam().what;
}

Composition Negative() {
  Composition c = FullShoe(1);
  c.counts[3] = -1;
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    testing::Values(Refusal{"empty shoe", At({10, 6}, 10, Composition{}), Verdict::EmptyShoe},
                    Refusal{"one-card hand", At({10}, 10, FullShoe(6)), Verdict::Impossible},
                    Refusal{"no hand", At({}, 10, FullShoe(6)), Verdict::Impossible},
                    Refusal{"seven cards", At({2, 2, 2, 2, 2, 2, 2}, 10, FullShoe(6)), Verdict::Impossible},
                    Refusal{"rank zero", At({0, 6}, 10, FullShoe(6)), Verdict::Impossible},
                    Refusal{"rank eleven", At({11, 6}, 10, FullShoe(6)), Verdict::Impossible},
                    Refusal{"no up card", At({10, 6}, 0, FullShoe(6)), Verdict::Impossible},
                    Refusal{"negative count", At({10, 6}, 10, Negative()), Verdict::Impossible},
                    Refusal{"bust hand", At({10, 6, 9}, 10, FullShoe(6)), Verdict::NoDecision},
                    Refusal{"blackjack", At({kAce, 10}, 9, FullShoe(6)), Verdict::NoDecision},
                    Refusal{"dealer blackjack certain", At({9, 7}, kAce, Only(10, 30)),
                            Verdict::NoDecision}));

// Every value offered is a finite number in the range a play can return.
void ExpectSane(const Evaluation& e) {
  ASSERT_EQ(e.verdict, Verdict::Valued) << e.note;
  for (const auto& play : e.plays) {
    if (!play.offered) continue;
    EXPECT_TRUE(std::isfinite(play.value));
    EXPECT_GE(play.value, -4.0);
    EXPECT_LE(play.value, 4.0);
  }
}

TEST(BadInputTest, NoCardsOfARankTheHandWouldNeed) {
  const ExpectationEngine engine;
  Composition noTens = FullShoe(6);
  noTens.counts[9] = 0;
  const Evaluation e = engine.Evaluate(At({5, 6}, 6, noTens));
  ExpectSane(e);
  EXPECT_TRUE(e.Exact());
  // Without tens an 11 cannot make 21 in one card; a double still pays on 17 to 20.
  EXPECT_LT(e[Play::Double].value, 1.0);
}

TEST(BadInputTest, OnlyTheHoleCardLeft) {
  const ExpectationEngine engine;
  const Evaluation e = engine.Evaluate(At({10, 6}, 7, Only(10, 1)));
  ExpectSane(e);
  // The one card left is the dealer's: it makes 17, which beats 16; nothing to draw.
  EXPECT_DOUBLE_EQ(e[Play::Stand].value, -1.0);
  EXPECT_FALSE(e[Play::Hit].offered);
  EXPECT_FALSE(e[Play::Double].offered);
  EXPECT_FALSE(e.note.empty());
  EXPECT_EQ(e.best, Play::Surrender);
}

TEST(BadInputTest, ShoeRunsOutBeforeTheDealerFinishes) {
  const ExpectationEngine engine;
  // A 2 up with two twos left: the dealer reaches 6 with no card to go on.
  const Evaluation e = engine.Evaluate(At({10, 8}, 2, Only(2, 2)));
  ASSERT_EQ(e.verdict, Verdict::Valued);
  EXPECT_FALSE(e.Exact());
  EXPECT_FALSE(e.note.empty());
  for (const auto& play : e.plays) {
    if (play.offered) {
      EXPECT_TRUE(std::isfinite(play.value));
    }
  }
}

TEST(BadInputTest, SplitWithTooFewCards) {
  const ExpectationEngine engine;
  Composition two;
  two.counts[9] = 2;
  const Evaluation e = engine.Evaluate(At({8, 8}, 10, two));
  ExpectSane(e);
  EXPECT_FALSE(e[Play::Split].offered);
  EXPECT_NE(e.note.find("split"), std::string::npos);
}

TEST(BadInputTest, OneRankOnlyAndTinyShoes) {
  const ExpectationEngine engine;
  for (int rank = 1; rank <= kRanks; ++rank)
    for (int count : {1, 2, 3, 7})
      for (int up : {kAce, 2, 6, 10}) {
        const Evaluation e = engine.Evaluate(At({8, 8}, up, Only(rank, count)));
        if (e.verdict != Verdict::Valued) {
          EXPECT_EQ(e.verdict, Verdict::NoDecision);  // only a certain blackjack refuses here
          continue;
        }
        for (const auto& play : e.plays) {
          if (play.offered) {
            EXPECT_TRUE(std::isfinite(play.value)) << rank << " x" << count << " v " << up;
          }
        }
      }
}

TEST(BadInputTest, OffersThatDoNotFitTheHandAreIgnored) {
  const ExpectationEngine engine;
  Situation s = At({10, 6}, 10, FullShoe(6));
  s.maySplit = true;  // not a pair
  EXPECT_FALSE(engine.Evaluate(s)[Play::Split].offered);
  Situation three = At({5, 4, 3}, 10, FullShoe(6));
  three.mayDouble = three.maySurrender = three.maySplit = true;  // not a first decision
  const Evaluation e = engine.Evaluate(three);
  ExpectSane(e);
  EXPECT_FALSE(e[Play::Double].offered);
  EXPECT_FALSE(e[Play::Surrender].offered);
  EXPECT_FALSE(e[Play::Split].offered);
}

TEST(BadInputTest, SixCardHandMayOnlyStand) {
  const ExpectationEngine engine;
  const Evaluation e = engine.Evaluate(At({2, 2, 2, 3, 3, kAce}, 10, FullShoe(6)));
  ExpectSane(e);
  EXPECT_TRUE(e[Play::Stand].offered);
  EXPECT_FALSE(e[Play::Hit].offered);
}

}  // namespace
