/*
 * Pins the exact JSON text AnalyticsLine writes for resource, progression, design and error
 * events, and the UTC time text of FormatUtcTimestamp. Lines are compared as whole strings, so the
 * order of the keys, the form of numbers and the absence of optional fields are part of the
 * contract. The event rows share one fixed time, which keeps their expected text constant.
 */
#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsLine.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

// 1,000,000,000 seconds after the epoch is 2001-09-09T01:46:40 UTC, and the remaining 123
// milliseconds become the ".123Z" in the expected lines.
const system_clock::time_point kTime{milliseconds(1'000'000'000'123)};

// The expected line is the bare JSON object; AnalyticsLine adds no newline at its end.
struct LineCase {
  const char* name;
  AnalyticsEvent event;
  const char* line;
};

class AnalyticsLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(AnalyticsLineTest, WritesKindTimeAndFields) {
  EXPECT_EQ(AnalyticsLine(GetParam().event, kTime), GetParam().line);
}

// An absent optional leaves its key out, while a zero is a real value and is written: nullopt
// gives no "score", 0 gives "score":0. Float amounts keep a decimal, so 12.0f becomes 12.0. An
// empty level keeps its place in the list, so {"a", "", "c"} still has three entries.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, AnalyticsLineTest,
    testing::Values(
        LineCase{"ResourceSource", ResourceEvent{ResourceFlow::Source, "Chip", 12.0f, "Bet", "BlackJack"},
                 R"({"kind":"resource","time":"2001-09-09T01:46:40.123Z","flow":"source","currency":"Chip",)"
                 R"("amount":12.0,"itemType":"Bet","itemId":"BlackJack"})"},
        LineCase{"ResourceSink", ResourceEvent{ResourceFlow::Sink, "Chip", 2.5f, "Bet", "Double"},
                 R"({"kind":"resource","time":"2001-09-09T01:46:40.123Z","flow":"sink","currency":"Chip",)"
                 R"("amount":2.5,"itemType":"Bet","itemId":"Double"})"},
        LineCase{"ProgressionWithoutScore",
                 ProgressionEvent{ProgressionStatus::Start, {"QuickPlay"}, std::nullopt},
                 R"({"kind":"progression","time":"2001-09-09T01:46:40.123Z","status":"start",)"
                 R"("levels":["QuickPlay"]})"},
        LineCase{"ProgressionWithZeroScore", ProgressionEvent{ProgressionStatus::Complete, {"a", "", "c"}, 0},
                 R"({"kind":"progression","time":"2001-09-09T01:46:40.123Z","status":"complete",)"
                 R"("levels":["a","","c"],"score":0})"},
        LineCase{"ProgressionFail", ProgressionEvent{ProgressionStatus::Fail, {"x"}, -7},
                 R"({"kind":"progression","time":"2001-09-09T01:46:40.123Z","status":"fail",)"
                 R"("levels":["x"],"score":-7})"},
        LineCase{"DesignWithoutValue", DesignEvent{"Rate:Yes", std::nullopt},
                 R"({"kind":"design","time":"2001-09-09T01:46:40.123Z","eventId":"Rate:Yes"})"},
        LineCase{"DesignWithZeroValue", DesignEvent{"Some:Thing", 0.0f},
                 R"({"kind":"design","time":"2001-09-09T01:46:40.123Z","eventId":"Some:Thing","value":0.0})"},
        LineCase{"Error", ErrorEvent{ErrorSeverity::Warning, "disk \"full\"\n"},
                 R"({"kind":"error","time":"2001-09-09T01:46:40.123Z","severity":"warning",)"
                 R"("message":"disk \"full\"\n"})"},
        // A bad byte must not throw on the writer thread; it becomes U+FFFD.
        LineCase{
            "InvalidUtf8IsReplaced", DesignEvent{"a\xff", std::nullopt},
            "{\"kind\":\"design\",\"time\":\"2001-09-09T01:46:40.123Z\",\"eventId\":\"a\xef\xbf\xbd\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Times before the epoch need a floor, not a cut toward zero. For -1 ms the floor gives second -1
// plus 999 ms, which is 23:59:59.999 on the day before; cutting would give second 0 with -1 ms
// left over, which has no valid text.
TEST(FormatUtcTimestamp, RoundsMillisecondsDownOnBothSidesOfTheEpoch) {
  struct Case {
    long long ms;
    const char* text;
  };
  for (const Case& c : {Case{0, "1970-01-01T00:00:00.000Z"}, Case{-1, "1969-12-31T23:59:59.999Z"},
                        Case{1'700'000'000'999, "2023-11-14T22:13:20.999Z"}}) {
    EXPECT_EQ(FormatUtcTimestamp(system_clock::time_point(milliseconds(c.ms))), c.text) << c.ms;
  }
}

}  // namespace
}  // namespace platform
