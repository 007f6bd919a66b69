// Player-visible texts of the interface, looked up by key in the
// localization store; the key itself stands in where the store has no text,
// so a missing text shows as its key and is found at a glance.
#pragma once

#include <string>

#include "game/localization/LocalizationManager.h"

namespace content::kit {

inline std::string Say(const std::string& key) {
  return game::LocalizationManager::TryGetLocalizedText(key, game::TextType::NORMAL).value_or(key);
}

}  // namespace content::kit
