// A uniform pseudo-random generator. Seeded from the clock unless a seed is
// given (tests give one, so that a round plays the same every time).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  Random() : gen_(std::random_device{}()) {}
  explicit Random(std::uint64_t seed) : gen_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); }

  // A whole number in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
  }
  // A float in [min, max], both ends included.
  float Range(float min, float max) {
    if (max <= min) return min;
    float v = std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(gen_);
    return v > max ? max : v;
  }
  float value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
