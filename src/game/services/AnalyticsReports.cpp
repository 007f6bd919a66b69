/*
 * Turns moments of the game into analytics calls with fixed names. Chip movements take their names
 * from NamesOf and go out as resource events, progress goes through SendOneLevel, and the rating
 * answer and the chip cap become design events without a value. No state is kept between calls, so
 * each report sends one event and repeats are not filtered.
 */
#include "game/services/AnalyticsReports.h"

#include <cmath>
#include <limits>
#include <string>

namespace game {
namespace {

using platform::ResourceFlow;

// Both must equal the -1 that AnalyticsEvents tests for, or every report would carry a stray score
// or value.
constexpr std::int32_t kNoScore = -1;
constexpr float kNoValue = -1.0f;

void SendOneLevel(AnalyticsEvents& analytics, platform::ProgressionStatus status, std::string_view level) {
  analytics.SendProgressionEvent(status, level, "", "", kNoScore);
}

}  // namespace

ChipFlowNames NamesOf(ChipFlow what) {
  // Without a default label, a compiler that warns about unhandled enumerators can point to a new
  // ChipFlow value missing here. The returned views refer to string literals, so they stay valid
  // for the whole run.
  switch (what) {
    case ChipFlow::HandBlackjack:
      return {ResourceFlow::Source, "Bet", "BlackJack"};
    case ChipFlow::HandWin:
      return {ResourceFlow::Source, "Bet", "Win"};
    case ChipFlow::HandPush:
      return {ResourceFlow::Source, "Bet", "Push"};
    // Split hands use the same names as unsplit ones, so their events differ only in the amount.
    case ChipFlow::SplitHandBlackjack:
      return {ResourceFlow::Source, "Bet", "BlackJack"};
    case ChipFlow::SplitHandWin:
      return {ResourceFlow::Source, "Bet", "Win"};
    case ChipFlow::SplitHandPush:
      return {ResourceFlow::Source, "Bet", "Push"};
    case ChipFlow::Surrender:
      return {ResourceFlow::Source, "Bet", "Surrender"};
    case ChipFlow::InsurancePaid:
      return {ResourceFlow::Source, "Bet", "Insurance"};
    case ChipFlow::SideBetWon:
      return {ResourceFlow::Source, "Bet", "SideBet"};
    case ChipFlow::ChipTakenBack:
      return {ResourceFlow::Source, "Bet", "SideBet"};
    case ChipFlow::StakesReturned:
      return {ResourceFlow::Source, "Bet", "Correction"};
    case ChipFlow::OutOfChipsLeave:
      return {ResourceFlow::Source, "Bet", "Bet"};
    case ChipFlow::LevelUpCollected:
      return {ResourceFlow::Source, "LevelUp", "LevelUp"};
    case ChipFlow::LevelUpVideo:
      return {ResourceFlow::Source, "Ads", "LevelUp"};
    case ChipFlow::OutOfChipsVideo:
      return {ResourceFlow::Source, "Ads", "InGameAd"};
    case ChipFlow::WheelPrize:
      return {ResourceFlow::Source, "SpinWheel", "SpinWheel"};
    case ChipFlow::WheelVideo:
      return {ResourceFlow::Source, "Ads", "SpinWheel"};
    case ChipFlow::MainMenuBonus:
      return {ResourceFlow::Source, "Ads", "MainMenuAd"};
    case ChipFlow::NewGame:
      return {ResourceFlow::Sink, "Bet", "NewGame"};
    case ChipFlow::Double:
      return {ResourceFlow::Sink, "Bet", "Double"};
    case ChipFlow::SplitDouble:
      return {ResourceFlow::Sink, "Bet", "SplitDouble"};
    case ChipFlow::Split:
      return {ResourceFlow::Sink, "Bet", "Split"};
    case ChipFlow::InsuranceTaken:
      return {ResourceFlow::Sink, "Bet", "Insurance"};
    case ChipFlow::ChipPlaced:
      return {ResourceFlow::Sink, "Bet", "SideBet"};
  }
  return {ResourceFlow::Source, "Bet", "Bet"};  // not reached: every value is listed
}

float AnalyticsAmount(double amount) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // 1e39 is above the float maximum of about 3.4e38 and becomes infinity. NaN fails both
  // comparisons and reaches the cast.
  if (amount > kLargest) return std::numeric_limits<float>::infinity();
  if (amount < -kLargest) return -std::numeric_limits<float>::infinity();
  // In range, the cast can still round: 16777217 becomes 16777216, since a float holds whole
  // numbers exactly only up to 2^24.
  return static_cast<float>(amount);  // NaN stays NaN
}

void ReportChips(AnalyticsEvents& analytics, ChipFlow what, double amount) {
  const ChipFlowNames names = NamesOf(what);
  // The amount keeps the sign the caller gave it; the direction is told by the flow alone.
  analytics.SendResourcesEvent(names.flow, kChipCurrency, AnalyticsAmount(amount), names.itemType,
                               names.itemId);
}

void ReportQuickPlayStarted(AnalyticsEvents& analytics) {
  SendOneLevel(analytics, platform::ProgressionStatus::Start, "QuickPlay");
}

void ReportTableStarted(AnalyticsEvents& analytics, int tableNumber) {
  // The temporary string lives until the call returns, and the event takes its own copy, so
  // passing it as a view is sound. Table 3 is sent as "Table_3".
  SendOneLevel(analytics, platform::ProgressionStatus::Start, "Table_" + std::to_string(tableNumber));
}

void ReportHandEnded(AnalyticsEvents& analytics, HandOutcome outcome) {
  // Indexed by the enumerator's number, so the order must match HandOutcome: Lose is 1 and picks
  // "Lose". A new enumerator without a string here would read past the end.
  static constexpr std::string_view kLevels[] = {"Win", "Lose", "Push"};
  SendOneLevel(analytics, platform::ProgressionStatus::Complete, kLevels[int(outcome)]);
}

void ReportSideBetWon(AnalyticsEvents& analytics, SideBetPair pair) {
  // Follows the order of SideBetPair in the same way.
  static constexpr std::string_view kLevels[] = {"Win_SideBet_Perfect", "Win_SideBet_Colored",
                                                 "Win_SideBet_Mixed"};
  SendOneLevel(analytics, platform::ProgressionStatus::Complete, kLevels[int(pair)]);
}

void ReportRateAnswer(AnalyticsEvents& analytics, RateAnswer answer) {
  // Follows the order of RateAnswer: Later is 2 and picks "Rate:Later".
  static constexpr std::string_view kIds[] = {"Rate:Yes", "Rate:No", "Rate:Later"};
  analytics.SendCustomEvent(kIds[int(answer)], kNoValue);
}

void ReportMaxChipAmountReached(AnalyticsEvents& analytics) {
  analytics.SendCustomEvent("MaxChipAmountReached", kNoValue);
}

}  // namespace game
