/*
 * Turns an analytics event into a JSON object, and into one line of text with a UTC time. Both
 * public forms go through ToJson, which writes the kind, then the time if given one, then lets
 * std::visit pick the AddFields overload for the event's type. The object keeps insertion order,
 * so the order of the assignments is the order in the output.
 */
#include "platform/analytics/AnalyticsLine.h"

#include <cstdio>
#include <ctime>
#include <type_traits>

namespace platform {
namespace {

const char* FlowName(ResourceFlow flow) { return flow == ResourceFlow::Source ? "source" : "sink"; }

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  // Reached when the value matches none of the cases, such as an integer cast to the enum.
  return "unknown";
}

const char* SeverityName(ErrorSeverity severity) {
  switch (severity) {
    case ErrorSeverity::Debug:
      return "debug";
    case ErrorSeverity::Info:
      return "info";
    case ErrorSeverity::Warning:
      return "warning";
    case ErrorSeverity::Error:
      return "error";
    case ErrorSeverity::Critical:
      return "critical";
  }
  return "unknown";
}

void AddFields(nlohmann::ordered_json& out, const ResourceEvent& e) {
  out["flow"] = FlowName(e.flow);
  out["currency"] = e.currency;
  out["amount"] = e.amount;
  out["itemType"] = e.itemType;
  out["itemId"] = e.itemId;
}

void AddFields(nlohmann::ordered_json& out, const ProgressionEvent& e) {
  out["status"] = StatusName(e.status);
  out["levels"] = e.levels;
  if (e.score) out["score"] = *e.score;
}

void AddFields(nlohmann::ordered_json& out, const DesignEvent& e) {
  out["eventId"] = e.eventId;
  if (e.value) out["value"] = *e.value;
}

void AddFields(nlohmann::ordered_json& out, const ErrorEvent& e) {
  out["severity"] = SeverityName(e.severity);
  out["message"] = e.message;
}

// The names are picked by the variant's index, so they must stand in the order of its
// alternatives. The assert catches an alternative added or removed, but not two that change
// places.
const char* KindName(const AnalyticsEvent& event) {
  static constexpr const char* kNames[] = {"resource", "progression", "design", "error"};
  static_assert(std::variant_size_v<AnalyticsEvent> == 4);
  return kNames[event.index()];
}

// "kind" first and "time" second, so that the file reads well by eye.
nlohmann::ordered_json ToJson(const AnalyticsEvent& event, const std::string* time) {
  nlohmann::ordered_json out;
  out["kind"] = KindName(event);
  if (time) out["time"] = *time;
  std::visit([&](const auto& e) { AddFields(out, e); }, event);
  return out;
}

}  // namespace

nlohmann::ordered_json AnalyticsEventToJson(const AnalyticsEvent& event) { return ToJson(event, nullptr); }

std::string AnalyticsLine(const AnalyticsEvent& event, std::chrono::system_clock::time_point time) {
  const std::string stamp = FormatUtcTimestamp(time);
  // An indent of -1 puts the whole object on one line, and line breaks inside strings are escaped,
  // so one event can never spread over two lines.
  return ToJson(event, &stamp).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string FormatUtcTimestamp(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // floor rounds down also before 1970, where a cast would round towards zero. At -1 ms the
  // seconds are -1 and the rest is 999 ms, which gives 23:59:59.999 and no negative milliseconds.
  const auto ms = floor<milliseconds>(time.time_since_epoch());
  const auto secs = floor<seconds>(ms);
  const std::time_t t = system_clock::to_time_t(system_clock::time_point(secs));
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buf[96];  // room for any year the clock can hold
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int((ms - secs).count()));
  return buf;
}

}  // namespace platform
