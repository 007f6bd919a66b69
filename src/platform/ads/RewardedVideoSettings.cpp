/*
 * Builds the rewarded-video settings from the first file in a list that holds an object for them.
 * Each member goes through a typed reader that writes only an acceptable value, so a bad member
 * costs just itself, while an unreadable or unparsable file is passed over for the next. Files are
 * never merged: the chosen one supplies everything, and the struct's defaults fill its gaps.
 */
#include "platform/ads/RewardedVideoSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/analytics/AnalyticsKeys.h"

namespace platform::ads {
namespace {

constexpr const char* kMember = "rewardedVideo";

void Complain(const std::filesystem::path& file, const std::string& what) {
  engine::LogError("rewarded video settings: " + file.string() + ": " + what);
}

// Like the two readers below, leaves `out` untouched when the member is absent or of the wrong
// type, so the caller must pass it already holding the default.
void ReadString(const nlohmann::json& o, const char* name, std::string& out,
                const std::filesystem::path& file) {
  const auto it = o.find(name);
  if (it == o.end()) return;
  if (!it->is_string()) return Complain(file, std::string("\"") + name + "\" is not a string; ignored");
  out = it->get<std::string>();
}

void ReadSeconds(const nlohmann::json& o, const char* name, double least, double& out,
                 const std::filesystem::path& file) {
  const auto it = o.find(name);
  if (it == o.end()) return;
  // A value that is not a number becomes NaN, so the finiteness test below rejects it with the
  // same message as one out of range. Both bounds are allowed: with `least` at 1.0, 1 and 120
  // pass, while 0.5 is refused.
  const double v = it->is_number() ? it->get<double>() : std::nan("");
  if (!std::isfinite(v) || v < least || v > kLongestSettingSeconds)
    return Complain(file, std::string("\"") + name + "\" is not a number of seconds from " +
                              std::to_string(least) + " to " + std::to_string(kLongestSettingSeconds) +
                              "; ignored");
  out = v;
}

void ReadSwitch(const nlohmann::json& o, const char* name, bool& out, const std::filesystem::path& file) {
  const auto it = o.find(name);
  if (it == o.end()) return;
  if (!it->is_boolean()) return Complain(file, std::string("\"") + name + "\" is not true or false; ignored");
  out = it->get<bool>();
}

std::optional<RewardedVideoSettings> ReadOne(const std::filesystem::path& file) {
  const FileRead text = ReadRegularFile(file, kMaxSettingsBytes);
  if (text.status == FileReadStatus::Missing) return std::nullopt;
  // Malformed and Failed are reported alike; the error text lacks the path, which Complain adds.
  if (text.status != FileReadStatus::Read) {
    Complain(file, "cannot be read: " + text.error);
    return std::nullopt;
  }
  nlohmann::json settings;
  try {
    settings = nlohmann::json::parse(text.bytes);
  } catch (const nlohmann::json::parse_error& e) {
    Complain(file, "not valid JSON (at byte " + std::to_string(e.byte) + ")");
    return std::nullopt;
  }
  if (!settings.is_object() || !settings.contains(kMember)) return std::nullopt;
  const nlohmann::json& o = settings[kMember];
  if (!o.is_object()) {
    Complain(file, "\"rewardedVideo\" is not an object; ignored");
    return std::nullopt;
  }
  // Starts from the defaults: {"clipSeconds": 2} gives a two-second clip, a load delay of 1.0 and
  // an empty ad unit.
  RewardedVideoSettings s;
  ReadString(o, "appId", s.appId, file);
  ReadString(o, "adUnitId", s.adUnitId, file);
  ReadSeconds(o, "initializeSeconds", 0.0, s.initializeSeconds, file);
  ReadSeconds(o, "loadSeconds", 0.0, s.loadSeconds, file);
  // A clip must last long enough to be seen and closed.
  ReadSeconds(o, "clipSeconds", 1.0, s.clipSeconds, file);
  ReadSwitch(o, "failInitialize", s.failInitialize, file);
  ReadSwitch(o, "failLoads", s.failLoads, file);
  ReadSwitch(o, "failShows", s.failShows, file);
  return s;
}

}  // namespace

RewardedVideoSettings ReadRewardedVideoSettings(const std::vector<std::filesystem::path>& files) {
  for (const auto& file : files) {
    // Even an empty object counts as found and hides the files after it.
    if (auto s = ReadOne(file)) {
      engine::LogInfo("rewarded video settings read from " + file.string());
      return *s;
    }
  }
  engine::LogError("rewarded video settings: none found; no ad unit is set, so no video loads");
  return {};
}


}  // namespace platform::ads
