// The values the pickers of the menu's panels offer for the profile's
// `character` (the twelve avatars) and `deckCount` (the shoe sizes), in the
// order their strips show them, and the strip item of a profile value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 12> kAvatarIds = {"b1", "g1", "b2", "g2", "b3", "g3",
                                                                "b4", "g4", "b5", "g5", "b6", "g6"};
inline constexpr std::array<std::int32_t, 5> kDeckCounts = {1, 2, 4, 6, 8};
inline constexpr std::int32_t kCardDesignCount = 4;  // currentDeck runs 1..4

// The strip item of an avatar id; nothing for an id that names no avatar.
constexpr std::optional<int> AvatarItem(std::string_view id) {
  for (std::size_t i = 0; i < kAvatarIds.size(); ++i)
    if (kAvatarIds[i] == id) return int(i);
  return std::nullopt;
}

// The strip item of a deck count; nothing for a count the shoe is not offered in.
constexpr std::optional<int> DeckCountItem(std::int32_t count) {
  for (std::size_t i = 0; i < kDeckCounts.size(); ++i)
    if (kDeckCounts[i] == count) return int(i);
  return std::nullopt;
}

}  // namespace game
