/*
 * Pins down the exact event behind each report function, from chip movements to progress and
 * rating answers, by running it into a capturing sink. Chip movements go through one loop over a
 * table, while the progression and design events are separate parameterised tests. The conversion
 * of chip amounts from double to float is checked on its own, since the chip table uses a single
 * amount that a float holds exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/CapturingAnalyticsSink.h"
#include "game/services/AnalyticsReports.h"

namespace game {
namespace {

using platform::DesignEvent;
using platform::ProgressionEvent;
using platform::ProgressionStatus;
using platform::ResourceEvent;
using platform::ResourceFlow;

constexpr auto kSource = ResourceFlow::Source;
constexpr auto kSink = ResourceFlow::Sink;

// Every chip movement the game reports, with its flow, item type and item id.
struct ChipCase {
  ChipFlow what;
  ResourceFlow flow;
  const char* itemType;
  const char* itemId;
};

// Written out by hand, so a new ChipFlow value is not covered until it gets a row here. Several
// rows share their strings on purpose: HandWin and SplitHandWin both report "Bet" and "Win",
// whereas Double and SplitDouble keep separate ids. Insurance uses one id in both directions, so
// InsurancePaid and InsuranceTaken differ in nothing but the flow.
constexpr ChipCase kChipCases[] = {
    {ChipFlow::HandBlackjack, kSource, "Bet", "BlackJack"},
    {ChipFlow::HandWin, kSource, "Bet", "Win"},
    {ChipFlow::HandPush, kSource, "Bet", "Push"},
    {ChipFlow::SplitHandBlackjack, kSource, "Bet", "BlackJack"},
    {ChipFlow::SplitHandWin, kSource, "Bet", "Win"},
    {ChipFlow::SplitHandPush, kSource, "Bet", "Push"},
    {ChipFlow::Surrender, kSource, "Bet", "Surrender"},
    {ChipFlow::InsurancePaid, kSource, "Bet", "Insurance"},
    {ChipFlow::SideBetWon, kSource, "Bet", "SideBet"},
    {ChipFlow::ChipTakenBack, kSource, "Bet", "SideBet"},
    {ChipFlow::StakesReturned, kSource, "Bet", "Correction"},
    {ChipFlow::OutOfChipsLeave, kSource, "Bet", "Bet"},
    {ChipFlow::LevelUpCollected, kSource, "LevelUp", "LevelUp"},
    {ChipFlow::LevelUpVideo, kSource, "Ads", "LevelUp"},
    {ChipFlow::OutOfChipsVideo, kSource, "Ads", "InGameAd"},
    {ChipFlow::WheelPrize, kSource, "SpinWheel", "SpinWheel"},
    {ChipFlow::WheelVideo, kSource, "Ads", "SpinWheel"},
    {ChipFlow::MainMenuBonus, kSource, "Ads", "MainMenuAd"},
    {ChipFlow::NewGame, kSink, "Bet", "NewGame"},
    {ChipFlow::Double, kSink, "Bet", "Double"},
    {ChipFlow::SplitDouble, kSink, "Bet", "SplitDouble"},
    {ChipFlow::Split, kSink, "Bet", "Split"},
    {ChipFlow::InsuranceTaken, kSink, "Bet", "Insurance"},
    // A chip put on the main bet is reported like one put on the side bet.
    {ChipFlow::ChipPlaced, kSink, "Bet", "SideBet"},
};

TEST(ReportChips, EveryMovementHasItsFlowItemTypeAndIdInChips) {
  for (const ChipCase& c : kChipCases) {
    // All rows run inside one test, so a failure needs this to tell which row it came from.
    SCOPED_TRACE(testing::Message() << "ChipFlow " << int(c.what) << " " << c.itemId);
    // A new sink for each row, so the count below covers that row's report alone.
    testing_support::CapturingAnalyticsSink sink;
    AnalyticsEvents analytics(sink);
    ReportChips(analytics, c.what, 1250.0);
    // A wrong count ends the whole test here, and the rows after it are not tried.
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0],
              platform::AnalyticsEvent(ResourceEvent{c.flow, "Chip", 1250.0f, c.itemType, c.itemId}));
  }
}

TEST(AnalyticsAmount, IsTheNearestFloatAndInfinityBeyondItsRange) {
  struct Case {
    double amount;
    float expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218, and the tie goes to
  // the even one, 16777216. The largest float must come through unchanged, while 1.8e307 and
  // -1e300 lie far beyond it and become infinities that keep their sign.
  for (const Case& c : {Case{12.0, 12.0f}, Case{16777217.0, 16777216.0f}, Case{0.1, 0.1f},
                        Case{double(std::numeric_limits<float>::max()), std::numeric_limits<float>::max()},
                        Case{1.79769313486232e307, inf}, Case{-1e300, -inf}}) {
    EXPECT_EQ(AnalyticsAmount(c.amount), c.expected) << c.amount;
  }
  // Kept out of the table because NaN compares unequal even to itself, so an equality check could
  // not pass.
  EXPECT_TRUE(std::isnan(AnalyticsAmount(std::nan(""))));
}

// Every progression and design event the game sends.
struct NamedCase {
  // Used as the test's name suffix: unique among the rows, with letters, digits and underscores
  // only.
  const char* name;
  std::function<void(AnalyticsEvents&)> report;
  platform::AnalyticsEvent expected;
};

class NamedReportTest : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedReportTest, SendsItsOneEvent) {
  testing_support::CapturingAnalyticsSink sink;
  AnalyticsEvents analytics(sink);
  GetParam().report(analytics);
  // Guards the read of events[0], which would be out of range had nothing been sent.
  ASSERT_EQ(sink.events.size(), 1u);
  EXPECT_EQ(sink.events[0], GetParam().expected);
}

// Both helpers expect a single level and no score, so a report that split its name over two levels
// or added a score would fail.
ProgressionEvent Started(const char* level) { return {ProgressionStatus::Start, {level}, std::nullopt}; }
ProgressionEvent Completed(const char* level) { return {ProgressionStatus::Complete, {level}, std::nullopt}; }

// The table number is appended to the level name, so table 6 gives "Table_6". A side bet win is
// one joined level such as "Win_SideBet_Perfect", which keeps it apart from the plain "Win" of a
// hand. The empty braces in the design events leave the value unset, which is not the same as
// sending 0.
INSTANTIATE_TEST_SUITE_P(
    Events, NamedReportTest,
    testing::Values(
        NamedCase{"QuickPlay", [](auto& a) { ReportQuickPlayStarted(a); }, Started("QuickPlay")},
        NamedCase{"Table1", [](auto& a) { ReportTableStarted(a, 1); }, Started("Table_1")},
        NamedCase{"Table6", [](auto& a) { ReportTableStarted(a, 6); }, Started("Table_6")},
        NamedCase{"HandWon", [](auto& a) { ReportHandEnded(a, HandOutcome::Win); }, Completed("Win")},
        NamedCase{"HandLost", [](auto& a) { ReportHandEnded(a, HandOutcome::Lose); }, Completed("Lose")},
        NamedCase{"HandPushed", [](auto& a) { ReportHandEnded(a, HandOutcome::Push); }, Completed("Push")},
        NamedCase{"PerfectPair", [](auto& a) { ReportSideBetWon(a, SideBetPair::Perfect); },
                  Completed("Win_SideBet_Perfect")},
        NamedCase{"ColoredPair", [](auto& a) { ReportSideBetWon(a, SideBetPair::Colored); },
                  Completed("Win_SideBet_Colored")},
        NamedCase{"MixedPair", [](auto& a) { ReportSideBetWon(a, SideBetPair::Mixed); },
                  Completed("Win_SideBet_Mixed")},
        NamedCase{"RateYes", [](auto& a) { ReportRateAnswer(a, RateAnswer::Yes); },
                  DesignEvent{"Rate:Yes", {}}},
        NamedCase{"RateNo", [](auto& a) { ReportRateAnswer(a, RateAnswer::No); }, DesignEvent{"Rate:No", {}}},
        NamedCase{"RateLater", [](auto& a) { ReportRateAnswer(a, RateAnswer::Later); },
                  DesignEvent{"Rate:Later", {}}},
        NamedCase{"MaxChipAmount", [](auto& a) { ReportMaxChipAmountReached(a); },
                  DesignEvent{"MaxChipAmountReached", {}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
