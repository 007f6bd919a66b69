// One round of the table played by the table's own rules (hand totals, the
// dealer's rule, the payouts), with the expectation engine choosing every
// play from the cards then in view: the model the strategy benchmarks
// simulate, and check against the real table scene.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "game/strategy/PlayValues.h"
#include "game/table/rules/HandTotals.h"
#include "game/table/rules/Payouts.h"

namespace strategybench {

using namespace game::strategy;
using game::HandTotals;

constexpr double kBet = 1000;  // even, so the table's dropped half chips never come into it
constexpr int kDecks = 6;

// The cards of one round, in the order the table deals them: drawn at
// random from a fresh shoe as they are needed, and remembered, so that the
// same round can be dealt again (to the real table).
struct Shoe {
  Composition left = FullShoe(kDecks);
  std::mt19937_64* random = nullptr;
  std::vector<int> dealt;
  std::size_t replay = 0;  // with no random source: the next card of `dealt` to give again
  // Takes a known card out of the shoe, as if dealt.
  void Deal(int rank) {
    left.Remove(rank);
    dealt.push_back(rank);
  }
  int Draw() {
    if (!random) return replay < dealt.size() ? dealt[replay++] : 0;
    std::uniform_int_distribution<int> pick(0, left.Total() - 1);
    int at = pick(*random);
    for (int rank = 1; rank <= kRanks; ++rank) {
      at -= left.Count(rank);
      if (at < 0) {
        left.Remove(rank);
        dealt.push_back(rank);
        return rank;
      }
    }
    return 0;
  }
};

inline HandTotals Totals(const std::vector<int>& ranks) {
  HandTotals hand;
  for (int r : ranks) game::AddCard(hand, ValueOfRank(r), Value2OfRank(r));
  return hand;
}

inline std::uint64_t Pack(const std::vector<int>& ranks) {
  std::uint64_t key = 0;
  for (int r : ranks) key += std::uint64_t(1) << (4 * (r - 1));
  return key;
}

// The engine's choice for one decision, remembered: the unseen cards follow from what is in view.
class Player {
 public:
  explicit Player(const ExpectationEngine& engine) : engine_(engine) {}

  Play Choose(const std::vector<int>& hand, const std::vector<int>& other, int up, bool split,
              bool mayDouble) {
    const bool first = hand.size() == 2;
    const std::uint64_t a = Pack(hand) | (std::uint64_t(up) << 44) | (std::uint64_t(first) << 48) |
                            (std::uint64_t(split) << 49) | (std::uint64_t(mayDouble) << 50);
    const std::uint64_t key = a * 0x9E3779B97F4A7C15ull ^ Pack(other);
    auto it = memo_.find(key);
    if (it != memo_.end()) return it->second;
    Composition unseen = FullShoe(kDecks);
    for (int r : hand) unseen.Remove(r);
    for (int r : other) unseen.Remove(r);
    unseen.Remove(up);
    Situation s;
    if (first) {
      s = FirstDecision(hand, up, unseen, engine_.Rules(), split);
      s.mayDouble = s.mayDouble && mayDouble;
    } else {
      s.hand = hand;
      s.up = up;
      s.unseen = unseen;
      s.splitHand = split;
    }
    const Evaluation e = engine_.Evaluate(s);
    const Play play = e.verdict == Verdict::Valued ? e.best : Play::Stand;
    memo_.emplace(key, play);
    return play;
  }
  std::size_t Remembered() const { return memo_.size(); }

 private:
  const ExpectationEngine& engine_;
  std::unordered_map<std::uint64_t, Play> memo_;
};

inline HandTotals DealerPlays(int up, int hole, Shoe& shoe) {
  HandTotals dealer = Totals({up, hole});
  for (int cards = 2; !game::DealerStands(dealer, cards + 1); ++cards) {
    const int r = shoe.Draw();
    game::AddCard(dealer, ValueOfRank(r), Value2OfRank(r));
  }
  return dealer;
}

// A split hand played out; bustByHit tells the right hand it may not double.
struct SplitPlay {
  std::vector<int> cards;
  double stake = kBet;
  bool blackjack = false;
};

inline void PlaySplitHand(SplitPlay& hand, const std::vector<int>& other, int up, bool mayDouble, Shoe& shoe,
                          Player& player, bool& bustByHit) {
  bustByHit = false;
  if (IsTwentyOne(Totals(hand.cards))) {
    hand.blackjack = true;
    return;
  }
  for (;;) {
    if (hand.cards.size() >= 6) return;
    const Play play = player.Choose(hand.cards, other, up, true, mayDouble);
    if (play == Play::Double && hand.cards.size() == 2) {
      hand.stake *= 2;
      hand.cards.push_back(shoe.Draw());
      return;
    }
    if (play != Play::Hit) return;
    hand.cards.push_back(shoe.Draw());
    if (IsBust(Totals(hand.cards))) {
      bustByHit = true;
      return;
    }
  }
}

// The two hands of a split of p1, p2 against up (hole card hole) played
// out from shoe; their net result in chips.
inline double PlaySplit(Player& player, Shoe& shoe, int p1, int p2, int up, int hole) {
  double net = 0;
  SplitPlay left{{p1}}, right{{p2}};
  left.cards.push_back(shoe.Draw());
  right.cards.push_back(shoe.Draw());
  bool leftBust = false, rightBust = false;
  PlaySplitHand(left, right.cards, up, true, shoe, player, leftBust);
  PlaySplitHand(right, left.cards, up, !leftBust, shoe, player, rightBust);
  const HandTotals dealer = DealerPlays(up, hole, shoe);
  const int c = game::HandValue(dealer);
  for (const SplitPlay* h : {&left, &right}) {
    const int v = game::HandValue(Totals(h->cards));
    if (h->blackjack)
      net += 1.5 * h->stake;
    else if (v > 21)
      net -= h->stake;
    else if (c > 21 || c < v)
      net += h->stake;
    else if (v < c)
      net -= h->stake;
  }
  return net;
}

// One round's net result in chips for a bet of kBet, the cards from shoe.
inline double PlayRound(const ExpectationEngine& engine, Player& player, Shoe& shoe) {
  const int p1 = shoe.Draw(), up = shoe.Draw(), p2 = shoe.Draw(), hole = shoe.Draw();
  double net = 0;
  if (up == kAce) {
    Composition unseen = FullShoe(kDecks);
    for (int r : {p1, p2, up}) unseen.Remove(r);
    if (engine.Insurance(up, unseen).value > 0) {
      const double stake = kBet * 0.5;
      net += hole == kTen ? 2 * stake : -stake;
    }
  }
  const HandTotals player0 = Totals({p1, p2});
  const bool dealerBlackjack = IsTwentyOne(Totals({up, hole}));
  if (IsTwentyOne(player0)) return net + (dealerBlackjack ? 0 : game::BlackjackCredit(kBet) - kBet);
  if (dealerBlackjack) return net - kBet;

  std::vector<int> hand{p1, p2};
  const Play first = player.Choose(hand, {}, up, false, true);
  if (first == Play::Surrender) return net + game::SurrenderRefund(kBet) - kBet;
  if (first == Play::Split) return net + PlaySplit(player, shoe, p1, p2, up, hole);
  double stake = kBet;
  if (first == Play::Double) {
    stake *= 2;
    hand.push_back(shoe.Draw());
  } else if (first == Play::Hit) {
    for (;;) {
      hand.push_back(shoe.Draw());
      if (IsBust(Totals(hand))) break;
      if (hand.size() >= 6 || player.Choose(hand, {}, up, false, false) != Play::Hit) break;
    }
  }
  if (IsBust(Totals(hand))) return net - stake;
  const HandTotals dealer = DealerPlays(up, hole, shoe);
  if (IsBust(dealer)) return net + game::WinCredit(stake) - stake;
  const int p = game::HandValue(Totals(hand)), c = game::HandValue(dealer);
  return net + (p > c ? stake : (p < c ? -stake : 0));
}

}  // namespace strategybench
