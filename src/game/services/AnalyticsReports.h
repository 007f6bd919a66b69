// Every analytics event the game sends, by the moment it reports, so that
// the event names, item types and ids exist in this one place. Callers pass
// the amount they credit or take, computed as their own rule says.
#pragma once

#include <string_view>

#include "game/services/AnalyticsEvents.h"

namespace game {

inline constexpr std::string_view kChipCurrency = "Chip";

// Chips reaching (source) or leaving (sink) the player. The comment is what
// the amount is.
enum class ChipFlow {
  // Source.
  HandBlackjack,       // floor(stake × 2.5), computed in float
  HandWin,             // stake × 2
  HandPush,            // stake
  SplitHandBlackjack,  // that hand's bet × 2.5, not floored
  SplitHandWin,        // that hand's bet × 2
  SplitHandPush,       // that hand's bet
  Surrender,           // bet × 0.5 truncated to an integer
  InsurancePaid,       // insuranceBet × 3
  SideBetWon,          // sideBet × 31, × 11 or × 6 by the pair
  ChipTakenBack,       // the chip's value, off the main bet or the side bet
  StakesReturned,      // bet + sideBet, leaving the table while still betting
  OutOfChipsLeave,     // level × 50
  LevelUpCollected,    // level × 150
  LevelUpVideo,        // level × 300
  OutOfChipsVideo,     // level × 150 in quick play; minimum stake − chips at a themed table
  WheelPrize,          // spinAdChip
  WheelVideo,          // spinAdChip × 2
  MainMenuBonus,       // level × 50
  // Sink.
  NewGame,         // the previous bet, placed again
  Double,          // bet
  SplitDouble,     // that hand's bet
  Split,           // bet
  InsuranceTaken,  // insuranceBet
  ChipPlaced,      // the chip's value, on the main bet or the side bet
};

struct ChipFlowNames {
  platform::ResourceFlow flow;
  std::string_view itemType;
  std::string_view itemId;
};

ChipFlowNames NamesOf(ChipFlow what);

// The amount as the event carries it, a 32-bit float. Beyond the float's
// range it is ±infinity, as a float conversion gives, without the undefined
// behaviour of a plain cast.
float AnalyticsAmount(double amount);

// A resource event in "Chip".
void ReportChips(AnalyticsEvents& analytics, ChipFlow what, double amount);

enum class HandOutcome { Win, Lose, Push };
enum class SideBetPair { Perfect, Colored, Mixed };
enum class RateAnswer { Yes, No, Later };

// Progression events: one level, no score.
void ReportQuickPlayStarted(AnalyticsEvents& analytics);
// `tableNumber` is 1 to 6, as kept in lastTablePlayed.
void ReportTableStarted(AnalyticsEvents& analytics, int tableNumber);
// For the hand, and for each hand of a split.
void ReportHandEnded(AnalyticsEvents& analytics, HandOutcome outcome);
void ReportSideBetWon(AnalyticsEvents& analytics, SideBetPair pair);

// Design events, no value.
void ReportRateAnswer(AnalyticsEvents& analytics, RateAnswer answer);
// Once for each value clamped to the cap in a frame.
void ReportMaxChipAmountReached(AnalyticsEvents& analytics);

}  // namespace game
