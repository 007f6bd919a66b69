// The settings panel's choices, read from what the focus strips leave on
// their items: a card design is chosen while its dark overlay is nearly
// clear, a deck count while its first card picture is nearly white. Half way
// between two items neither reading holds and the choice stands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "game/profile/ProfileChoices.h"

namespace game {

// Below this overlay alpha an item counts as the one in the middle.
inline constexpr float kChosenOverlayAlpha = 0.3376f;
// Above this red a deck-count picture counts as the one in the middle.
inline constexpr float kChosenRed = 0.9f;

// Designs 1..4 by their overlay alpha (child 9), in strip order; the last one
// clear enough wins; nothing when none is.
std::optional<std::int32_t> DesignChoice(const std::array<float, kCardDesignCount>& overlayAlphas);
// Deck counts 1, 2, 4, 6, 8 by the red of their first card picture (child 0).
std::optional<std::int32_t> DeckCountChoice(const std::array<float, kDeckCounts.size()>& firstCardReds);
// Avatar ids by their overlay alpha (child 2), in strip order.
std::optional<std::string_view> AvatarChoice(const std::array<float, kAvatarIds.size()>& overlayAlphas);

// A design the table can deal (1..4).
constexpr bool IsCardDesign(std::int32_t design) { return design >= 1 && design <= kCardDesignCount; }

// Where a switch's knob and its labels stand, on and off (local positions).
struct SwitchLook {
  engine::Vec3 knob;
  engine::Vec3 labels;
  bool onLabelsShown;
};
constexpr SwitchLook OpenCloseLook(bool open) {
  return open ? SwitchLook{{-35.3f, -0.6f, 0.0f}, {17.6f, 0.0f, 0.0f}, true}
              : SwitchLook{{35.3f, -0.6f, 0.0f}, {-17.6f, 0.0f, 0.0f}, false};
}

}  // namespace game
