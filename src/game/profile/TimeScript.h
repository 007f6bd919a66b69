// Adds the lifetime of its scene to the player's total play time, counted in
// real seconds so that fast mode does not inflate it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"

namespace game {

// "DD:HH:MM:SS" for a number of whole seconds; days take more digits past 99.
std::string FormatPlayTime(double wholeSeconds);

class TimeScript : public engine::Component<TimeScript> {
 public:
  float timeOffset = 0;  // real time at which the scene started
  std::int32_t dayIndex = 0;

  void Start() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
};

}  // namespace game
