// The game's four analytics send operations, mapping their arguments onto
// the sink's event kinds. AnalyticsManager is a scene-singleton shell over
// one of these; tests give it a sink that keeps events in memory.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/analytics/AnalyticsSink.h"

namespace game {

class AnalyticsEvents {
 public:
  explicit AnalyticsEvents(platform::AnalyticsSink& sink) : sink_(sink) {}

  // A design event; `value` is attached unless it is exactly -1.
  void SendCustomEvent(std::string_view name, float value);

  // One resource event with these five values.
  void SendResourcesEvent(platform::ResourceFlow flow, std::string_view currency, float amount,
                          std::string_view itemType, std::string_view id);

  // One progression event. Levels: prog1, prog2, prog3 when prog3 is not
  // empty (prog2 then goes in even when empty); prog1, prog2 when prog2 is not
  // empty; otherwise prog1 alone. `score` is attached unless it is -1.
  void SendProgressionEvent(platform::ProgressionStatus progression, std::string_view prog1,
                            std::string_view prog2, std::string_view prog3, std::int32_t score);

  void SendErrorEvent(platform::ErrorSeverity severity, std::string_view message);

 private:
  platform::AnalyticsSink& sink_;
};

}  // namespace game
