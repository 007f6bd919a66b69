// A uniform pseudo-random generator. Unless a seed is given it starts from
// the operating system's entropy, every bit of its state (a 64-bit Mersenne
// twister holds 19,937 bits; one 32-bit seed would let only 2^32 different
// sessions ever begin). A seed (tests, `--seed N`) plays the same every time.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  // Full entropy from the operating system (see SeedFromSystem).
  Random() { SeedFromSystem(); }
  explicit Random(std::uint64_t seed) : gen_(seed) {}
  // The same seed gives the same draws, in this and every later run.
  void Seed(std::uint64_t seed) { gen_.seed(seed); }
  // Fills the whole state from the operating system's random source
  // (getrandom); where that fails, logged, from std::random_device.
  void SeedFromSystem();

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
