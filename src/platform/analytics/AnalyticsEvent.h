// The four kinds of analytics event, as plain values. They carry exactly what
// the game reports; the sink adds the time when it receives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Source: the player gains the resource; sink: the player spends it.
enum class ResourceFlow { Source, Sink };

enum class ProgressionStatus { Start, Complete, Fail };

enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

struct ResourceEvent {
  ResourceFlow flow = ResourceFlow::Source;
  std::string currency;
  float amount = 0.0f;
  std::string itemType;
  std::string itemId;
  bool operator==(const ResourceEvent&) const = default;
};

struct ProgressionEvent {
  ProgressionStatus status = ProgressionStatus::Start;
  std::vector<std::string> levels;  // one to three, outermost first
  std::optional<std::int32_t> score;
  bool operator==(const ProgressionEvent&) const = default;
};

struct DesignEvent {
  std::string eventId;  // levels separated by ':', e.g. "Rate:Yes"
  std::optional<float> value;
  bool operator==(const DesignEvent&) const = default;
};

struct ErrorEvent {
  ErrorSeverity severity = ErrorSeverity::Error;
  std::string message;
  bool operator==(const ErrorEvent&) const = default;
};

using AnalyticsEvent = std::variant<ResourceEvent, ProgressionEvent, DesignEvent, ErrorEvent>;

}  // namespace platform
