/*
 * Owns the sink and the event mapper built over it, and opens both on first need. Every send
 * passes through Events(), which runs Init() when no mapper exists, so events may be sent before
 * Start. A sink given earlier through UseSink is kept, because Init() returns at once when one is
 * present.
 */
#include "game/services/AnalyticsManager.h"

#include <filesystem>

#include "engine/World.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"

namespace game {

namespace {
// Where events go when the run has no data folder (some tests): nowhere.
class DiscardingSink final : public platform::AnalyticsSink {
 public:
  void Send(const platform::AnalyticsEvent&) override {}
};
}  // namespace

void AnalyticsManager::Init() {
  if (sink_) return;
  if (world().app.persistentDataPath.empty()) {
    // A real sink rather than null: with none, each Events() call would run Init() again.
    UseSink(std::make_shared<DiscardingSink>());
    return;
  }
  UseSink(std::make_shared<platform::JsonLinesAnalyticsSink>(std::filesystem::path(world().app.persistentDataPath) /
                                                             kAnalyticsFileName));
}

void AnalyticsManager::Start() { Init(); }

void AnalyticsManager::UseSink(std::shared_ptr<platform::AnalyticsSink> sink) {
  // The mapper holds a plain reference to the sink, so the two are replaced together. A null sink
  // clears both, and the next Events() call opens the default.
  sink_ = std::move(sink);
  events_ = sink_ ? std::make_shared<AnalyticsEvents>(*sink_) : nullptr;
}

AnalyticsEvents* AnalyticsManager::Events() {
  if (!events_) Init();
  return events_.get();
}

void AnalyticsManager::SendCustomEvent(std::string_view name, float value) {
  if (auto* e = Events()) e->SendCustomEvent(name, value);
}

void AnalyticsManager::SendResourcesEvent(platform::ResourceFlow flow, std::string_view currency, float amount,
                                          std::string_view itemType, std::string_view id) {
  if (auto* e = Events()) e->SendResourcesEvent(flow, currency, amount, itemType, id);
}

void AnalyticsManager::SendProgressionEvent(platform::ProgressionStatus progression, std::string_view prog1,
                                            std::string_view prog2, std::string_view prog3, std::int32_t score) {
  if (auto* e = Events()) e->SendProgressionEvent(progression, prog1, prog2, prog3, score);
}

void AnalyticsManager::SendErrorEvent(platform::ErrorSeverity severity, std::string_view message) {
  if (auto* e = Events()) e->SendErrorEvent(severity, message);
}

AnalyticsEvents* Analytics(engine::World& world) {
  // The manager owns the returned object and UseSink replaces it, so fetch it for each report
  // instead of keeping it.
  auto* manager = AnalyticsManager::Instance(world);
  return manager ? manager->Events() : nullptr;
}

}  // namespace game
