// The twelve player avatars: "b1".."b6" and "g1".."g6".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"

namespace content::art {

inline constexpr int kAvatarSize = 256;

// The avatar ids in the order of the avatar strip.
const std::vector<std::string>& AvatarIds();
// An unknown id is logged and gives an empty image. Drawn at game::AvatarSpritePath.
engine::Image DrawAvatar(std::string_view id);

}  // namespace content::art
