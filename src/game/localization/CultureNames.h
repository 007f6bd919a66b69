// The two cultures the game's texts exist in.
#pragma once

#include <string_view>

#include "platform/culture/SystemLanguage.h"

namespace game {

inline constexpr std::string_view kTurkishCulture = "tr-TR";
inline constexpr std::string_view kEnglishCulture = "en-US";

// "tr-TR" for a Turkish system, "en-US" for any other.
constexpr std::string_view CultureNameFor(platform::SystemLanguage language) {
  return language == platform::SystemLanguage::Turkish ? kTurkishCulture : kEnglishCulture;
}

}  // namespace game
