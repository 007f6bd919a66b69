#include "game/localization/LocalizationData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace game {

std::optional<std::string> LocalizationData::GetText(std::string_view key) const {
  // The map's std::less<> comparator lets find take the string_view without building a string.
  if (auto it = items.find(key); it != items.end()) return it->second;
  if (auto it = items.find(kMissingTextKey); it != items.end()) return it->second;
  return std::nullopt;
}

void from_json(const nlohmann::json& json, LocalizationData& data) {
  const nlohmann::json& items = json.at("items");
  if (!items.is_object()) throw std::runtime_error("\"items\" is not an object");
  // The old entries are cleared only after both checks on "items" have passed, so a throw from
  // those leaves the data as it was.
  data.items.clear();
  for (const auto& [key, value] : items.items()) {
    if (value.is_string()) {
      data.items[key] = value.get<std::string>();
    } else {
      engine::LogError("localization: entry \"" + key + "\" is not a text and is left out");
    }
  }
}

void to_json(nlohmann::json& json, const LocalizationData& data) {
  json = nlohmann::json{{"items", data.items}};
}

}  // namespace game
