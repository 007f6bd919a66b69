// Where analytics events go. The game sends through this interface only, so
// tests can capture events in memory and the desktop build can write a file.
#pragma once

#include "platform/analytics/AnalyticsEvent.h"

namespace platform {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  // Takes one event; called on the main thread. Never reports failure: an
  // event that cannot be delivered is the sink's own business.
  virtual void Send(const AnalyticsEvent& event) = 0;
};

}  // namespace platform
