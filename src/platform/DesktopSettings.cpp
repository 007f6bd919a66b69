/*
 * Loads and saves the desktop settings as JSON. Loading always yields usable settings: a missing
 * or unreadable file gives the defaults and stays untouched, while one with bad content is first
 * renamed out of the way. Saving writes the keys that Parse looks for and replaces the file in one
 * step.
 */
#include "platform/DesktopSettings.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "platform/Files.h"

namespace platform {
namespace {

// A larger file is reported as malformed, so it is moved aside like any damaged one.
constexpr std::size_t kMaxBytes = 64 * 1024;
// Beyond any desktop made of real screens; a size below the smallest useful
// window is no placement either.
constexpr int kFarthest = 100000;
constexpr int kSmallest = 90;

// All or nothing: a missing key keeps its default, so {} is valid, but one key of the wrong type
// rejects the whole file.
std::optional<DesktopSettings> Parse(const std::string& bytes) {
  // With exceptions switched off, broken JSON gives a discarded value, which the object test below
  // turns away.
  nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  DesktopSettings s;
  if (j.contains("keyHints")) {
    if (!j["keyHints"].is_boolean()) return std::nullopt;
    s.keyHints = j["keyHints"].get<bool>();
  }
  if (j.contains("window")) {
    const nlohmann::json& w = j["window"];
    if (!w.is_object()) return std::nullopt;
    WindowPlacement p;
    for (auto [name, field] : {std::pair{"x", &p.x}, std::pair{"y", &p.y}, std::pair{"width", &p.width},
                               std::pair{"height", &p.height}}) {
      if (!w.contains(name) || !w[name].is_number_integer()) return std::nullopt;
      // Fetched wide so the range is tested before narrowing: 5000000000 is rejected, not wrapped
      // into some int.
      const long long v = w[name].get<long long>();
      if (v < -kFarthest || v > kFarthest) return std::nullopt;
      *field = int(v);
    }
    if (p.width < kSmallest || p.height < kSmallest) return std::nullopt;
    if (w.contains("fullscreen")) {
      if (!w["fullscreen"].is_boolean()) return std::nullopt;
      p.fullscreen = w["fullscreen"].get<bool>();
    }
    s.window = p;
  }
  return s;
}

}  // namespace

DesktopSettings LoadDesktopSettings(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kDesktopSettingsFileName;
  const FileRead read = ReadRegularFile(file, kMaxBytes);
  if (read.status == FileReadStatus::Missing) return {};
  if (read.status == FileReadStatus::Failed) {
    // An error is not damage: the file stays for the next run.
    engine::LogError("desktop settings: cannot read \"" + file.string() + "\": " + read.error);
    return {};
  }
  // A malformed file skips Parse and brings its reason in read.error; content that Parse rejects
  // arrives below with that text empty.
  if (read.status == FileReadStatus::Read) {
    if (std::optional<DesktopSettings> s = Parse(read.bytes)) return *s;
  }
  std::filesystem::path aside = file;
  aside += ".damaged";
  std::error_code ec;
  // Replaces an earlier ".damaged" file, so only the latest one is kept.
  std::filesystem::rename(file, aside, ec);
  engine::LogError(
      "desktop settings: \"" + file.string() + "\" is damaged" +
      (read.error.empty() ? std::string() : " (" + read.error + ")") +
      (ec ? "; it cannot be moved aside: " + ec.message() : "; kept as \"" + aside.string() + "\"") +
      "; the defaults are used");
  return {};
}

bool SaveDesktopSettings(const std::filesystem::path& folder, const DesktopSettings& settings) {
  nlohmann::json j;
  j["keyHints"] = settings.keyHints;
  // Without a placement the key is left out, which Parse reads back as none.
  if (settings.window) {
    const WindowPlacement& p = *settings.window;
    j["window"] = {
        {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", p.fullscreen}};
  }
  std::string error;
  if (!WriteFileAtomically(folder / kDesktopSettingsFileName, j.dump(2) + "\n", error)) {
    engine::LogError("desktop settings: cannot be saved: " + error);
    return false;
  }
  return true;
}

}  // namespace platform
