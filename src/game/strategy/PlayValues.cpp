#include "game/strategy/PlayValues.h"

#include <algorithm>
#include <unordered_map>

#include "game/strategy/DrawnCards.h"
#include "game/table/rules/HandTotals.h"
#include "game/table/rules/Payouts.h"

namespace game::strategy {
namespace {

// Cards drawn since the search began.
using Drawn = DrawnCards;

HandTotals TotalsOf(const std::vector<int>& start, Drawn drawn) {
  HandTotals hand;
  for (int rank : start) AddCard(hand, ValueOfRank(rank), Value2OfRank(rank));
  for (int rank = 1; rank <= kRanks; ++rank)
    for (int k = CountIn(drawn, rank); k > 0; --k) AddCard(hand, ValueOfRank(rank), Value2OfRank(rank));
  return hand;
}

// A value as the search carries it: the expected return times the chance
// that the dealer has no blackjack, given the cards drawn so far. Every play
// open at one point shares that chance, so comparing carried values compares
// the expected returns, and the root divides it out once.
struct Line {
  double value = 0;
  double bustByHit = 0;  // chance the hand ends bust on a hit, playing as chosen
};

class Search {
 public:
  Search(const ExpectationEngine& engine, int up, const Composition& unseen)
      : engine_(engine), up_(up), unseen_(unseen) {}

  Composition After(Drawn drawn) const {
    Composition left = unseen_;
    for (int rank = 1; rank <= kRanks; ++rank) left.counts[std::size_t(rank - 1)] -= CountIn(drawn, rank);
    return left;
  }

  const DealerOutcome& DealerAfter(Drawn drawn) {
    auto it = dealer_.find(drawn);
    if (it != dealer_.end()) return it->second;
    DealerOutcome outcome = engine_.Dealer().For(up_, After(drawn));
    if (outcome.missing > 0) shortShoe_ = true;
    return dealer_.emplace(drawn, outcome).first->second;
  }

  double NoBlackjack(Drawn drawn) { return DealerAfter(drawn).noBlackjack; }

  // Standing with value against the dealer, from the cards left after drawn.
  double Stand(Drawn drawn, int value) {
    const DealerOutcome& dealer = DealerAfter(drawn);
    double sum = dealer.chance[kDealerBust];
    for (int v = 0; v <= 21; ++v) {
      if (v < value)
        sum += dealer.chance[std::size_t(v)];
      else if (v > value)
        sum -= dealer.chance[std::size_t(v)];
    }
    const double reached = dealer.noBlackjack - dealer.missing;
    // Lines the shoe cannot finish are left out: the rest stands for them.
    if (dealer.missing > 0) return reached > 0 ? sum * dealer.noBlackjack / reached : 0.0;
    return sum;
  }

  // Draws one card after drawn and hands each outcome to child; the chance
  // of each rank is its share of the cards left. Needs a card to remain for
  // the dealer's hole, which was dealt before any of the player's draws.
  template <typename Child>
  bool Draw(Drawn drawn, Child&& child) {
    const Composition left = After(drawn);
    const int total = left.Total();
    if (total < 2) return false;
    for (int rank = 1; rank <= kRanks; ++rank) {
      const int n = left.Count(rank);
      if (n > 0) child(rank, double(n) / total);
    }
    return true;
  }

  // The best of stand and hit for start + drawn, where a hit may follow.
  Line Best(const std::vector<int>& start, Drawn drawn, int cards, std::unordered_map<Drawn, Line>& memo) {
    if (auto it = memo.find(drawn); it != memo.end()) return it->second;
    const HandTotals hand = TotalsOf(start, drawn);
    Line line;
    line.value = Stand(drawn, HandValue(hand));
    if (cards < engine_.Rules().playerMaxCards) {
      Line hit;
      const bool drew = Draw(drawn, [&](int rank, double p) {
        const Drawn next = Add(drawn, rank);
        if (IsBust(TotalsOf(start, next))) {
          hit.value -= p * NoBlackjack(next);
          hit.bustByHit += p;
        } else {
          Line after = Best(start, next, cards + 1, memo);
          hit.value += p * after.value;
          hit.bustByHit += p * after.bustByHit;
        }
      });
      if (drew && hit.value > line.value) line = hit;
    }
    memo.emplace(drawn, line);
    return line;
  }

  // A hit from start + drawn, the best play after it.
  bool Hit(const std::vector<int>& start, Drawn drawn, int cards, std::unordered_map<Drawn, Line>& memo,
           Line& out) {
    if (cards >= engine_.Rules().playerMaxCards) return false;
    out = {};
    return Draw(drawn, [&](int rank, double p) {
      const Drawn next = Add(drawn, rank);
      if (IsBust(TotalsOf(start, next))) {
        out.value -= p * NoBlackjack(next);
        out.bustByHit += p;
      } else {
        Line after = Best(start, next, cards + 1, memo);
        out.value += p * after.value;
        out.bustByHit += p * after.bustByHit;
      }
    });
  }

  // One card, the stake doubled, then stand.
  bool Double(const std::vector<int>& start, Drawn drawn, double& out) {
    out = 0;
    return Draw(drawn, [&](int rank, double p) {
      const Drawn next = Add(drawn, rank);
      const HandTotals hand = TotalsOf(start, next);
      out += p * 2 * (IsBust(hand) ? -NoBlackjack(next) : Stand(next, HandValue(hand)));
    });
  }

  bool ShortShoe() const { return shortShoe_; }

 private:
  const ExpectationEngine& engine_;
  int up_;
  Composition unseen_;
  std::unordered_map<Drawn, DealerOutcome> dealer_;
  bool shortShoe_ = false;
};

bool TwoCardTwentyOne(int a, int b) { return (a == kAce && b == kTen) || (a == kTen && b == kAce); }

// One hand of a split, from its first card: its second card is drawn, then
// it is played as any hand (double when the rules allow it).
struct SplitHand {
  double value = 0;          // carried value, best play
  double valueNoDouble = 0;  // the same without a double on the first decision
  double bustByHit = 0;
};

bool ValueSplitHand(Search& search, const ExpectationEngine& engine, int pairRank, SplitHand& out) {
  const auto& rules = engine.Rules();
  const std::vector<int> start{pairRank};
  std::unordered_map<Drawn, Line> memo;
  out = {};
  return search.Draw(0, [&](int rank, double p) {
    const Drawn second = Add(0, rank);
    if (rules.splitTwentyOnePaysBlackjack && TwoCardTwentyOne(pairRank, rank)) {
      const double blackjack = rules.blackjackPays * search.NoBlackjack(second);
      out.value += p * blackjack;
      out.valueNoDouble += p * blackjack;
      return;
    }
    const HandTotals hand = TotalsOf(start, second);
    Line best{search.Stand(second, HandValue(hand)), 0};
    Line hit;
    if (search.Hit(start, second, 2, memo, hit) && hit.value > best.value) best = hit;
    const double noDouble = best.value;
    double doubled = 0;
    if (rules.doubleAfterSplit && search.Double(start, second, doubled) && doubled > best.value)
      best = {doubled, 0};
    out.value += p * best.value;
    out.valueNoDouble += p * noDouble;
    out.bustByHit += p * best.bustByHit;
  });
}

Evaluation Refuse(Verdict verdict, std::string note) {
  Evaluation e;
  e.verdict = verdict;
  e.note = std::move(note);
  return e;
}

}  // namespace

const char* PlayName(Play play) {
  switch (play) {
    case Play::Stand:
      return "stand";
    case Play::Hit:
      return "hit";
    case Play::Double:
      return "double";
    case Play::Split:
      return "split";
    case Play::Surrender:
      return "surrender";
  }
  return "?";
}

bool Evaluation::Exact() const {
  for (const auto& play : plays)
    if (play.offered && !play.exact) return false;
  return true;
}

Situation FirstDecision(std::vector<int> hand, int up, const Composition& unseen, const StrategyRules& rules,
                        bool splitHand) {
  Situation s;
  const bool twoCards = hand.size() == 2;
  s.mayDouble = twoCards && (!splitHand || rules.doubleAfterSplit);
  s.maySplit = twoCards && !splitHand && ValueOfRank(hand[0]) == ValueOfRank(hand[1]);
  s.maySurrender = twoCards && !splitHand && rules.lateSurrender;
  s.hand = std::move(hand);
  s.up = up;
  s.unseen = unseen;
  s.splitHand = splitHand;
  return s;
}

ExpectationEngine::ExpectationEngine(StrategyRules rules) : rules_(rules), dealer_(rules_) {}

InsuranceValue ExpectationEngine::Insurance(int up, const Composition& unseen) const {
  InsuranceValue out;
  const int total = unseen.Total();
  if (up != kAce || total <= 0) return out;
  for (auto n : unseen.counts)
    if (n < 0) return out;
  out.offered = true;
  const double tenUnder = double(unseen.Count(kTen)) / total;
  // Half the bet staked: the payout and the stake back on a ten, nothing otherwise.
  out.value = 0.5 * ((rules_.insurancePays + 1) * tenUnder - 1);
  return out;
}

Evaluation ExpectationEngine::Evaluate(const Situation& s) const {
  if (s.up < 1 || s.up > kRanks) return Refuse(Verdict::Impossible, "the dealer's up card is not a card");
  for (int rank : s.hand)
    if (rank < 1 || rank > kRanks)
      return Refuse(Verdict::Impossible, "the hand holds something that is not a card");
  for (auto n : s.unseen.counts)
    if (n < 0) return Refuse(Verdict::Impossible, "the unseen cards are counted below zero");
  if (s.hand.size() < 2) return Refuse(Verdict::Impossible, "a hand in play holds at least two cards");
  if (int(s.hand.size()) > rules_.playerMaxCards)
    return Refuse(Verdict::Impossible,
                  "a hand holds at most " + std::to_string(rules_.playerMaxCards) + " cards");
  if (s.unseen.Total() <= 0)
    return Refuse(Verdict::EmptyShoe, "no card is left unseen, not even the hole card");

  const HandTotals hand = TotalsOf(s.hand, 0);
  if (IsBust(hand)) return Refuse(Verdict::NoDecision, "the hand is bust");
  if (s.hand.size() == 2 && TwoCardTwentyOne(s.hand[0], s.hand[1]) &&
      (!s.splitHand || rules_.splitTwentyOnePaysBlackjack))
    return Refuse(Verdict::NoDecision, s.splitHand ? "a split hand's two-card 21 stands by itself"
                                                   : "a blackjack is paid at once");

  Search search(*this, s.up, s.unseen);
  const double noBlackjack = search.NoBlackjack(0);
  if (noBlackjack <= 0) return Refuse(Verdict::NoDecision, "the dealer has a blackjack for certain");

  Evaluation e;
  e.verdict = Verdict::Valued;
  std::vector<std::string> notes;
  const int cards = int(s.hand.size());
  const bool twoCards = cards == 2;
  std::unordered_map<Drawn, Line> memo;

  auto set = [&](Play play, double carried, bool exact) {
    auto& v = e.plays[std::size_t(play)];
    v.offered = true;
    v.value = carried / noBlackjack;
    v.exact = exact;
  };

  set(Play::Stand, search.Stand(0, HandValue(hand)), true);
  Line hit;
  if (search.Hit(s.hand, 0, cards, memo, hit))
    set(Play::Hit, hit.value, true);
  else if (cards < rules_.playerMaxCards)
    notes.push_back("no card is left to draw");
  double doubled = 0;
  const bool doubleAllowed = !s.splitHand || rules_.doubleAfterSplit;
  if (s.mayDouble && twoCards && doubleAllowed && search.Double(s.hand, 0, doubled))
    set(Play::Double, doubled, true);
  if (s.maySurrender && twoCards && !s.splitHand && rules_.lateSurrender) {
    const double lost = s.bet > 0 ? (s.bet - SurrenderRefund(s.bet)) / s.bet : 0.5;
    set(Play::Surrender, -lost * noBlackjack, true);
  }
  if (s.maySplit && twoCards && !s.splitHand && ValueOfRank(s.hand[0]) == ValueOfRank(s.hand[1])) {
    SplitHand one;
    if (s.unseen.Total() >= 3 && ValueSplitHand(search, *this, s.hand[0], one)) {
      double right = one.value;
      if (rules_.noDoubleAfterLeftBust) right -= one.bustByHit * (one.value - one.valueNoDouble);
      set(Play::Split, one.value + right, false);
      notes.push_back("split: the two hands are valued one at a time");
    } else {
      notes.push_back("split: too few cards left for two hands");
    }
  }
  if (search.ShortShoe()) {
    for (int i = 0; i < kPlays; ++i)
      if (Play(i) != Play::Surrender) e.plays[std::size_t(i)].exact = false;
    notes.push_back("the shoe runs out before the dealer finishes in some lines; they are left out");
  }

  bool first = true;
  for (int i = 0; i < kPlays; ++i) {
    const auto& v = e.plays[std::size_t(i)];
    if (!v.offered) continue;
    if (first || v.value > e.plays[std::size_t(e.best)].value) e.best = Play(i);
    first = false;
  }
  for (std::size_t i = 0; i < notes.size(); ++i) e.note += (i ? "; " : "") + notes[i];
  return e;
}

}  // namespace game::strategy
