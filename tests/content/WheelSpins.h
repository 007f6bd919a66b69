// Spins of the real wheel - the Rotate component on the scene's rigid body
// with the wheel's own mass and drag - as fast as the machine goes, with no
// scene around it: the player lets it turn a random 0.5 to 3 s before
// pressing it. Counts where it came to rest and how long its run-down took.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "content/menu/WheelLayout.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "game/menu/Rotate.h"
#include "game/menu/rules/WheelPrizes.h"

namespace wheeltest {

struct SpinFigures {
  std::array<int, game::kWheelLabels> bySector{};  // sector 0 .. 7 as the resting angles run from [358, 43)
  int spins = 0;
  double longestRunDown = 0;  // seconds from the drive's end to the wheel at rest
  double slowestRest = 0;     // the largest turning speed seen when the prize was read, degrees a second

  double ChiSquare() const {
    const double expected = double(spins) / game::kWheelLabels;
    double chi = 0;
    for (int n : bySector) chi += (n - expected) * (n - expected) / expected;
    return chi;
  }
};

inline SpinFigures SimulateSpins(int spins, std::uint64_t seed) {
  constexpr float kFrame = 1.0f / 60.0f;
  engine::World world;
  world.random.Seed(seed);
  std::mt19937_64 player(seed ^ 0x9E3779B97F4A7C15ull);
  auto* wheel = world.CreateObject("Wheel");
  auto* body = wheel->AddComponent<engine::RigidBody2D>();
  body->mass = content::menu::kWheelMass;
  body->angularDrag = content::menu::kWheelAngularDrag;
  body->interpolate = true;
  auto* rotate = wheel->AddComponent<game::Rotate>();
  rotate->slowDown = false;
  world.Step(kFrame);  // the first spin begins as the component first runs
  SpinFigures f;
  for (int i = 0; i < spins; ++i) {
    if (i > 0) rotate->Begin();
    const int turning = int(std::uniform_real_distribution<float>(0.5f, 3.0f)(player) / kFrame);
    for (int k = 0; k < turning; ++k) world.Step(kFrame);
    rotate->Pressed();
    double slowAt = -1, restAt = -1;
    float last = wheel->localEulerAngles.z;
    while (!rotate->prizeWaiting()) {
      world.Step(kFrame);
      if (slowAt < 0 && rotate->slowDown) slowAt = world.time.time;
      const float now = wheel->localEulerAngles.z;
      if (std::fabs(now - last) > 1e-4f) restAt = world.time.time;
      last = now;
    }
    f.longestRunDown = std::max(f.longestRunDown, restAt - slowAt);
    ++f.bySector[std::size_t(game::WheelSectorAt(wheel->localEulerAngles.z))];
    ++f.spins;
  }
  return f;
}

}  // namespace wheeltest
