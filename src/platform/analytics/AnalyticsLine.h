// The JSON form of an analytics event: one object per event, one line per
// object in the analytics file.
#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/analytics/AnalyticsEvent.h"

namespace platform {

// {"kind": "resource" | "progression" | "design" | "error", then the event's own
// fields}. Optional values (design value, progression score) are left out
// when absent rather than written as null.
nlohmann::ordered_json AnalyticsEventToJson(const AnalyticsEvent& event);

// The event's object with "time" (UTC, ISO 8601 with milliseconds) after
// "kind", dumped on one line. Text that is not valid UTF-8 is replaced, not
// thrown on: a bad string must not take the writer down.
std::string AnalyticsLine(const AnalyticsEvent& event, std::chrono::system_clock::time_point time);

// "2001-09-09T01:46:40.000Z".
std::string FormatUtcTimestamp(std::chrono::system_clock::time_point time);

}  // namespace platform
