// Keeps sent analytics events in memory, and prints them as their JSON lines
// when a check fails.
#pragma once

#include <ostream>
#include <vector>

#include "platform/analytics/AnalyticsLine.h"
#include "platform/analytics/AnalyticsSink.h"

namespace platform {

inline void PrintTo(const AnalyticsEvent& event, std::ostream* os) {
  *os << AnalyticsEventToJson(event).dump();
}

}  // namespace platform

namespace testing_support {

struct CapturingAnalyticsSink : platform::AnalyticsSink {
  void Send(const platform::AnalyticsEvent& event) override { events.push_back(event); }
  std::vector<platform::AnalyticsEvent> events;
};

}  // namespace testing_support
