/*
 * Feeds AnalyticsEvents one call at a time and compares what lands in a capturing sink with a
 * hand-written expected event. Each row of the table at the end runs as its own test with a fresh
 * sink and a fresh AnalyticsEvents, so no state passes between rows. The rows concentrate on the
 * edges: which numbers count as absent, and how many progression levels are kept when some are
 * empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/CapturingAnalyticsSink.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

using platform::DesignEvent;
using platform::ErrorEvent;
using platform::ErrorSeverity;
using platform::ProgressionEvent;
using platform::ProgressionStatus;
using platform::ResourceEvent;
using platform::ResourceFlow;

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// nothing but letters, digits and underscores. The expected event is written out by hand, so the
// mapping is not checked against itself.
struct SendCase {
  const char* name;
  std::function<void(AnalyticsEvents&)> send;
  platform::AnalyticsEvent expected;
};

class AnalyticsEventsTest : public testing::TestWithParam<SendCase> {};

TEST_P(AnalyticsEventsTest, SendsExactlyOneEventMappedByTheRules) {
  testing_support::CapturingAnalyticsSink sink;
  AnalyticsEvents analytics(sink);
  GetParam().send(analytics);
  // Has to stop the test on failure: with no event captured, reading events[0] below would run
  // past the end.
  ASSERT_EQ(sink.events.size(), 1u);
  EXPECT_EQ(sink.events[0], GetParam().expected);
}

// At namespace scope, so the captureless lambdas in the table can use them.
constexpr auto S = ProgressionStatus::Start;
constexpr auto C = ProgressionStatus::Complete;

// For the levels "a", "", "c" the last non-empty one is the third, so three go in and the gap
// stays as an empty string; dropping it would move "c" up to the second place. With all three
// empty the first is still sent, giving one empty level.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnalyticsEventsTest,
    testing::Values(
        // A value of exactly -1 means "no value"; anything else, 0 included, is attached.
        SendCase{"CustomMinusOneHasNoValue", [](auto& a) { a.SendCustomEvent("Rate:Yes", -1.0f); },
                 DesignEvent{"Rate:Yes", std::nullopt}},
        SendCase{"CustomZeroIsAttached", [](auto& a) { a.SendCustomEvent("E", 0.0f); },
                 DesignEvent{"E", 0.0f}},
        SendCase{"CustomNearMinusOneIsAttached", [](auto& a) { a.SendCustomEvent("E", -0.999f); },
                 DesignEvent{"E", -0.999f}},
        SendCase{"CustomMinusTwoIsAttached", [](auto& a) { a.SendCustomEvent("E", -2.0f); },
                 DesignEvent{"E", -2.0f}},
        SendCase{"Resource",
                 [](auto& a) { a.SendResourcesEvent(ResourceFlow::Sink, "Chip", 50.0f, "Bet", "NewGame"); },
                 ResourceEvent{ResourceFlow::Sink, "Chip", 50.0f, "Bet", "NewGame"}},
        // Levels: the last non-empty one decides how many go in.
        SendCase{"OneLevel", [](auto& a) { a.SendProgressionEvent(S, "QuickPlay", "", "", -1); },
                 ProgressionEvent{S, {"QuickPlay"}, std::nullopt}},
        SendCase{"TwoLevels", [](auto& a) { a.SendProgressionEvent(C, "a", "b", "", -1); },
                 ProgressionEvent{C, {"a", "b"}, std::nullopt}},
        SendCase{"ThreeLevels", [](auto& a) { a.SendProgressionEvent(C, "a", "b", "c", -1); },
                 ProgressionEvent{C, {"a", "b", "c"}, std::nullopt}},
        SendCase{"EmptySecondLevelBeforeAThird", [](auto& a) { a.SendProgressionEvent(C, "a", "", "c", -1); },
                 ProgressionEvent{C, {"a", "", "c"}, std::nullopt}},
        SendCase{"AllLevelsEmpty", [](auto& a) { a.SendProgressionEvent(C, "", "", "", -1); },
                 ProgressionEvent{C, {""}, std::nullopt}},
        // A score of -1 means "no score"; 0 and other negatives are attached.
        SendCase{"ScoreZeroIsAttached", [](auto& a) { a.SendProgressionEvent(C, "a", "", "", 0); },
                 ProgressionEvent{C, {"a"}, 0}},
        SendCase{"ScoreMinusTwoIsAttached", [](auto& a) { a.SendProgressionEvent(C, "a", "b", "", -2); },
                 ProgressionEvent{C, {"a", "b"}, -2}},
        SendCase{"LargestScore",
                 [](auto& a) { a.SendProgressionEvent(C, "a", "b", "c", std::numeric_limits<int>::max()); },
                 ProgressionEvent{C, {"a", "b", "c"}, std::numeric_limits<int>::max()}},
        SendCase{"Error", [](auto& a) { a.SendErrorEvent(ErrorSeverity::Critical, "m"); },
                 ErrorEvent{ErrorSeverity::Critical, "m"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
