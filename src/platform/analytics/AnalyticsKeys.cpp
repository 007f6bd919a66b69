/*
 * Finds the analytics key pair by trying settings files in order until one yields both keys.
 * AnalyticsKeyFiles builds the list, ReadAnalyticsKeys walks it, and ReadOne judges a single file,
 * answering false for whatever stops it so that the walk goes on to the next. The two keys always
 * come from the same file and are never mixed from two.
 */
#include "platform/analytics/AnalyticsKeys.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/Files.h"

namespace platform {
namespace {

// A settings file holds a few keys.
// Reads one settings file. The parser's own messages quote the text around an
// error, which may be a key, so only the byte position is logged.
bool ReadOne(const std::filesystem::path& file, AnalyticsKeys& keys) {
  const FileRead text = ReadRegularFile(file, kMaxSettingsBytes);
  if (text.status == FileReadStatus::Missing) return false;  // no file is the usual case
  if (text.status != FileReadStatus::Read) {
    engine::LogError("analytics: cannot read " + file.string() + ": " + text.error);
    return false;
  }
  nlohmann::json settings;
  try {
    settings = nlohmann::json::parse(text.bytes);
  } catch (const nlohmann::json::parse_error& e) {
    engine::LogError("analytics: " + file.string() + " is not valid JSON (at byte " + std::to_string(e.byte) +
                     "); its keys are ignored");
    return false;
  }
  // A settings file may hold other things only, so a file without the member is passed over with
  // no log line.
  if (!settings.is_object() || !settings.contains("analytics")) return false;
  const nlohmann::json& analytics = settings["analytics"];
  if (!analytics.is_object()) {
    engine::LogError("analytics: \"analytics\" in " + file.string() + " is not an object; ignored");
    return false;
  }
  // Both keys are checked before either is copied, so `keys` is untouched when this returns false.
  // A file with a good gameKey and an empty secretKey is passed over as a whole.
  for (const char* name : {"gameKey", "secretKey"}) {
    const auto it = analytics.find(name);
    // The order of the tests matters: the iterator must not be read at end(), and get_ref throws
    // on a value that is not a string.
    if (it == analytics.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
      engine::LogError(std::string("analytics: \"analytics.") + name + "\" in " + file.string() +
                       " is missing or not a non-empty string; ignored");
      return false;
    }
  }
  keys.gameKey = analytics["gameKey"].get<std::string>();
  keys.secretKey = analytics["secretKey"].get<std::string>();
  return true;
}

}  // namespace

std::vector<std::filesystem::path> AnalyticsKeyFiles(const std::filesystem::path& dataDir,
                                                     const std::filesystem::path& binaryDir) {
  return {dataDir / kBuildSettingsFileName, binaryDir / kBuildSettingsFileName};
}

std::optional<AnalyticsKeys> ReadAnalyticsKeys(const std::vector<std::filesystem::path>& files) {
  for (const auto& file : files) {
    AnalyticsKeys keys;
    if (ReadOne(file, keys)) {
      engine::LogInfo("analytics: keys read from " + file.string());
      return keys;
    }
  }
  engine::LogInfo("analytics: no keys set; events are kept in the local file only");
  return std::nullopt;
}

}  // namespace platform
