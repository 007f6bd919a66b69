// The one object analytics events go through. It writes them, as JSON lines,
// to "analytics.jsonl" in the data folder unless given another sink.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "game/services/AnalyticsEvents.h"
#include "game/widgets/MonoSingleton.h"
#include "platform/analytics/AnalyticsSink.h"

namespace game {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

class AnalyticsManager : public engine::Component<AnalyticsManager, MonoSingleton<AnalyticsManager>> {
 public:
  static constexpr const char* kSingletonName = "AnalyticsManager";

  // Opens the default sink unless one is there already.
  void Init() override;
  void Start() override;

  // Replaces the sink (tests keep events in memory).
  void UseSink(std::shared_ptr<platform::AnalyticsSink> sink);

  void SendCustomEvent(std::string_view name, float value);
  void SendResourcesEvent(platform::ResourceFlow flow, std::string_view currency, float amount,
                          std::string_view itemType, std::string_view id);
  void SendProgressionEvent(platform::ProgressionStatus progression, std::string_view prog1, std::string_view prog2,
                            std::string_view prog3, std::int32_t score);
  void SendErrorEvent(platform::ErrorSeverity severity, std::string_view message);

  // The send operations, for the game's named reports (AnalyticsReports.h).
  AnalyticsEvents* Events();

  void OnCloned(const engine::CloneMap&) override {
    sink_.reset();
    events_.reset();
  }

 private:
  std::shared_ptr<platform::AnalyticsSink> sink_;
  std::shared_ptr<AnalyticsEvents> events_;
};

// The run's analytics, or nullptr once the manager has gone at the end of the run.
AnalyticsEvents* Analytics(engine::World& world);

}  // namespace game
