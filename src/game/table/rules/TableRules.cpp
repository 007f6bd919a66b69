/*
 * Builds the rules card by walking the key list, fetching each localized line and filling in its
 * number where it has one. Blackjack, surrender and pair numbers come from the shared payout
 * functions, so a change there reaches the card too. TableRules takes the side bet's pays from
 * PairPays, which gets each ratio from PairOdds.
 */
#include "game/table/rules/TableRules.h"

#include "game/localization/LocalizationManager.h"
#include "game/table/rules/ChipsText.h"
#include "game/table/rules/DesignCards.h"
#include "game/table/rules/Payouts.h"
#include "game/table/rules/PerfectPairs.h"
#include "game/table/rules/RewardTexts.h"

namespace game {

namespace {

// The stakes of the examples the texts give: an odd one, and one whose half is odd.
constexpr double kOddStake = 5;
// Half of 25 is 12.5, so the line shows the dropped half chip as 12.
constexpr double kSurrenderExample = 25;

std::string Say(const char* key) { return LocalizationManager::GetLocalizedText(key, TextType::NORMAL); }

}  // namespace

// Built on the first call and then shared. The order here is the order of the lines that
// TableRules returns.
const std::vector<const char*>& TableRuleKeys() {
  static const std::vector<const char*> keys = {
      "rulesDecks",     "rulesReshuffle", "rulesDealerPeeks", "rulesDealerStands", "rulesDealerSix",
      "rulesBlackjack", "rulesSplit21",   "rulesWins",        "rulesDouble",       "rulesSplit",
      "rulesHits",      "rulesSurrender", "rulesInsurance",   "rulesSideBet"};
  return keys;
}

std::vector<std::string> TableRules(std::int32_t deckCount) {
  const auto& culture = LocalizationManager::CurrentCulture();
  auto chips = [&](double amount) { return ChipsText(amount, culture); };
  std::vector<std::string> lines;
  for (const char* key : TableRuleKeys()) {
    const std::string k = key;
    std::string text = Say(key);
    // Keys are compared by content, and one not named in this chain keeps its text as fetched.
    // With six decks the reshuffle line gets 6 * 52 / 2 = 156.
    if (k == "rulesDecks")
      text = deckCount == 1 ? Say("rulesOneDeck") : ReplaceEllipsis(text, std::to_string(deckCount));
    else if (k == "rulesReshuffle")
      text = ReplaceEllipsis(text, std::to_string(deckCount * kCardsPerDeck / 2));
    else if (k == "rulesBlackjack")
      text = ReplaceEllipsis(text, chips(BlackjackCredit(kOddStake)));
    else if (k == "rulesSplit21")
      // A split hand's two-card 21 is paid 2.5 x its stake, half chips kept.
      text = ReplaceEllipsis(text, chips(2.5 * kOddStake));
    else if (k == "rulesSurrender")
      text = ReplaceEllipsis(text, chips(SurrenderRefund(kSurrenderExample)));
    else if (k == "rulesSideBet")
      text += " " + PairPays(", ");
    lines.push_back(std::move(text));
  }
  return lines;
}

std::string PairPays(const std::string& separator) {
  struct Pay {
    const char* key;
    SideBetPair pair;
  };
  const Pay pays[] = {{"pairPerfect", SideBetPair::Perfect},
                      {"pairColoured", SideBetPair::Colored},
                      {"pairMixed", SideBetPair::Mixed}};
  std::string out;
  for (const Pay& p : pays) {
    // Skipped before the first pair, so the separator stands only between entries.
    if (!out.empty()) out += separator;
    out += LocalizationManager::GetLocalizedText(p.key, TextType::LOWER) + " " + PairOdds(p.pair);
  }
  return out;
}

// The multiplier includes the returned stake, while odds name only the winnings: 31 becomes 30:1.
std::string PairOdds(SideBetPair pair) { return std::to_string(PairMultiplier(pair) - 1) + ":1"; }

}  // namespace game
