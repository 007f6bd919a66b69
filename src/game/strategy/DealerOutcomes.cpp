#include "game/strategy/DealerOutcomes.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "game/strategy/DrawnCards.h"
#include "game/table/rules/HandTotals.h"

namespace game::strategy {
namespace {

// A set of drawn cards; the dealer never holds more than fifteen of one rank.
using SetKey = DrawnCards;

HandTotals DealerHand(int up, SetKey drawn, int& cards) {
  HandTotals hand;
  AddCard(hand, ValueOfRank(up), Value2OfRank(up));
  cards = 1;
  for (int rank = 1; rank <= kRanks; ++rank)
    for (int k = CountIn(drawn, rank); k > 0; --k, ++cards)
      AddCard(hand, ValueOfRank(rank), Value2OfRank(rank));
  return hand;
}

std::vector<int> SortedRanks(SetKey key) {
  std::vector<int> ranks;
  for (int rank = 1; rank <= kRanks; ++rank)
    for (int k = CountIn(key, rank); k > 0; --k) ranks.push_back(rank);
  return ranks;
}

}  // namespace

DealerOutcomes::DealerOutcomes(const StrategyRules& rules) {
  for (int up = 1; up <= kRanks; ++up) {
    // Orders of each set that keep the dealer drawing after every card, and
    // orders that end exactly on the set's last card.
    std::unordered_map<SetKey, double> drawing{{SetKey(0), 1.0}};
    std::map<SetKey, double> finished;
    std::map<SetKey, int> finalValue;
    std::vector<SetKey> level{SetKey(0)};
    while (!level.empty()) {
      std::unordered_map<SetKey, double> next;
      for (SetKey set : level) {
        const double orders = drawing[set];
        for (int rank = 1; rank <= kRanks; ++rank) {
          if (CountIn(set, rank) == 0xF) continue;
          SetKey grown = Add(set, rank);
          int cards = 0;
          HandTotals hand = DealerHand(up, grown, cards);
          // A hole card that makes 21 is the blackjack the dealer peeks for:
          // the player only acts when it is not there.
          if (cards == 2 && IsTwentyOne(hand)) continue;
          // Without the six-card stop the next place is never the seventh.
          const int nextPlace = rules.dealerStandsOnSixCards ? cards + 1 : 2;
          if (DealerStands(hand, nextPlace)) {
            finished[grown] += orders;
            finalValue[grown] = IsBust(hand) ? kDealerBust : int(HandValue(hand));
          } else {
            next[grown] += orders;
          }
        }
      }
      level.clear();
      for (auto& [set, orders] : next) {
        drawing[set] += orders;
        level.push_back(set);
      }
    }

    // Every sorted prefix of a finished set is a node of the tree.
    std::map<std::vector<int>, SetKey> nodes;  // sorted ranks -> set, in preorder
    for (auto& [set, orders] : finished) {
      std::vector<int> ranks = SortedRanks(set);
      SetKey prefix = 0;
      nodes.emplace(std::vector<int>{}, prefix);
      for (std::size_t i = 0; i < ranks.size(); ++i) {
        prefix = Add(prefix, ranks[i]);
        nodes.emplace(std::vector<int>(ranks.begin(), ranks.begin() + long(i) + 1), prefix);
      }
    }
    auto& tree = trees_[std::size_t(up - 1)];
    tree.reserve(nodes.size());
    std::unordered_map<SetKey, std::int32_t> indexOf;
    std::vector<std::int32_t> open;  // path from the root to the last node
    for (auto& [ranks, set] : nodes) {
      Node node{};
      node.depth = std::uint8_t(ranks.size());
      node.outcome = -1;
      node.parent = -1;
      if (!ranks.empty()) {
        const int rank = ranks.back();
        node.rank = std::uint8_t(rank);
        SetKey parentSet = set - (SetKey(1) << (kDrawnBits * (rank - 1)));
        node.parent = indexOf.at(parentSet);
        node.held = std::uint8_t(CountIn(parentSet, rank));
      }
      if (auto f = finished.find(set); f != finished.end()) {
        node.orders = f->second;
        node.outcome = std::int8_t(finalValue.at(set));
      }
      const auto index = std::int32_t(tree.size());
      indexOf[set] = index;
      // Nodes that are not ancestors of this one are closed: their subtree ends here.
      while (!open.empty() && tree[std::size_t(open.back())].depth >= node.depth) {
        tree[std::size_t(open.back())].subtreeEnd = index;
        open.pop_back();
      }
      open.push_back(index);
      tree.push_back(node);
      maxDepth_ = std::max(maxDepth_, int(node.depth));
    }
    for (auto index : open) tree[std::size_t(index)].subtreeEnd = std::int32_t(tree.size());
  }
}

std::size_t DealerOutcomes::Nodes(int up) const {
  return up >= 1 && up <= kRanks ? trees_[std::size_t(up - 1)].size() : 0;
}

DealerOutcome DealerOutcomes::For(int up, const Composition& unseen) const {
  DealerOutcome out;
  if (up < 1 || up > kRanks) return out;
  const int total = unseen.Total();
  if (total <= 0) return out;
  // The blackjack-making hole card: a ten under an ace, an ace under a ten.
  const int blackjackRank = up == kAce ? kTen : (up == kTen ? kAce : 0);
  out.noBlackjack = blackjackRank ? double(total - unseen.Count(blackjackRank)) / total : 1.0;

  // 1 / (cards left after j draws).
  std::array<double, 16> inverse{};
  for (int j = 0; j < int(inverse.size()); ++j)
    inverse[std::size_t(j)] = total - j > 0 ? 1.0 / (total - j) : 0.0;

  const auto& tree = trees_[std::size_t(up - 1)];
  std::vector<double> weight(tree.size());
  weight[0] = 1.0;
  double reached = 0;
  for (std::size_t i = 1; i < tree.size();) {
    const Node& node = tree[i];
    const double left = double(unseen.counts[node.rank - 1u] - node.held);
    const double w = left > 0 ? weight[std::size_t(node.parent)] * left * inverse[node.depth - 1u] : 0.0;
    if (w == 0) {
      // Nothing below a set the shoe cannot give.
      i = std::size_t(node.subtreeEnd);
      continue;
    }
    weight[i] = w;
    if (node.outcome >= 0) {
      out.chance[std::size_t(node.outcome)] += node.orders * w;
      reached += node.orders * w;
    }
    ++i;
  }
  out.missing = std::max(0.0, out.noBlackjack - reached);
  if (out.missing < 1e-12) out.missing = 0;
  return out;
}

}  // namespace game::strategy
