// Player-visible texts of the table: looked up by key in the localization
// store; the key itself stands in where the store has no text.
#pragma once

#include <string>

#include "game/localization/LocalizationManager.h"

namespace content::table {

inline std::string Say(const std::string& key) {
  return game::LocalizationManager::TryGetLocalizedText(key, game::TextType::NORMAL).value_or(key);
}

}  // namespace content::table
