// The texts of one language: key to text, keys compared exactly.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The entry whose text stands in for any key the file lacks.
inline constexpr std::string_view kMissingTextKey = "missingTextString";

struct LocalizationData {
  std::map<std::string, std::string, std::less<>> items;

  // The key's text, else the text of "missingTextString", else nothing.
  std::optional<std::string> GetText(std::string_view key) const;
};

// The file's form: {"items": {"key": "text", ...}}; other root members are
// ignored. Throws when "items" is missing or not an object; an entry whose
// value is not a string is left out (and logged), so one bad entry does not
// cost the whole language.
void from_json(const nlohmann::json& json, LocalizationData& data);
void to_json(nlohmann::json& json, const LocalizationData& data);

}  // namespace game
