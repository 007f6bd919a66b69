/*
 * Looks up a background's colour bytes and turns them into a slightly darkened glow colour.
 */
#include "game/table/rules/TableBackground.h"

#include <array>
#include <string>

#include "engine/Log.h"

namespace game {
namespace {

struct Bytes {
  int r, g, b;
};

// Entry 0 belongs to background 1, hence the currentBg - 1 in the lookup.
constexpr std::array<Bytes, 6> kGlowBytes = {{
    {144, 40, 16},
    {30, 83, 143},
    {0, 197, 26},
    {35, 148, 138},
    {89, 38, 141},
    {133, 20, 58},
}};

constexpr float kDarken = 0.1f;

// Not clamped at zero: 144 gives about 0.465, while 20 gives about -0.022.
float Channel(int byte) { return static_cast<float>(byte) / 255.0f - kDarken; }

}  // namespace

engine::Color GlowColor(std::int32_t currentBg) {
  if (currentBg < 1 || currentBg > static_cast<std::int32_t>(kGlowBytes.size())) {
    engine::LogError("unknown table background " + std::to_string(currentBg));
    return engine::Color(-kDarken, -kDarken, -kDarken, 0.0f);
  }
  const Bytes& bytes = kGlowBytes[static_cast<std::size_t>(currentBg - 1)];
  return engine::Color(Channel(bytes.r), Channel(bytes.g), Channel(bytes.b), 65.0f / 255.0f);
}

}  // namespace game
