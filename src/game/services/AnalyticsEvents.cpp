/*
 * Packs plain arguments into the sink's event types, copying every string so that an event does
 * not depend on the caller's views.
 */
#include "game/services/AnalyticsEvents.h"

#include <string>

namespace game {

void AnalyticsEvents::SendCustomEvent(std::string_view name, float value) {
  platform::DesignEvent event{std::string(name), std::nullopt};
  // The comparison is exact: 0 and -0.5 are attached, but a real value of -1 cannot be reported.
  if (value != -1.0f) event.value = value;
  sink_.Send(event);
}

void AnalyticsEvents::SendResourcesEvent(platform::ResourceFlow flow, std::string_view currency, float amount,
                                         std::string_view itemType, std::string_view id) {
  sink_.Send(
      platform::ResourceEvent{flow, std::string(currency), amount, std::string(itemType), std::string(id)});
}

void AnalyticsEvents::SendProgressionEvent(platform::ProgressionStatus progression, std::string_view prog1,
                                           std::string_view prog2, std::string_view prog3,
                                           std::int32_t score) {
  platform::ProgressionEvent event;
  event.status = progression;
  // Tested from the deepest level, so that prog3 keeps its third place: "a", "", "c" gives three
  // levels with an empty middle one, while "a", "", "" gives one.
  if (!prog3.empty()) {
    event.levels = {std::string(prog1), std::string(prog2), std::string(prog3)};
  } else if (!prog2.empty()) {
    event.levels = {std::string(prog1), std::string(prog2)};
  } else {
    event.levels = {std::string(prog1)};
  }
  if (score != -1) event.score = score;
  sink_.Send(event);
}

void AnalyticsEvents::SendErrorEvent(platform::ErrorSeverity severity, std::string_view message) {
  sink_.Send(platform::ErrorEvent{severity, std::string(message)});
}

}  // namespace game
