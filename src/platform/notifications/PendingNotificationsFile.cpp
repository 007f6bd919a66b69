/*
 * Converts the list of pending reminders to JSON text and back, touching no file itself. The text
 * is an object with a version and a "pending" array, one object per reminder. Reading is all or
 * nothing: entries go through ReadEntry, and the first one that fails discards the whole list and
 * leaves its reason in error. Keys, icon names and the time unit have to agree between the writing
 * and the reading side.
 */
#include "platform/notifications/PendingNotificationsFile.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr int kVersion = 1;
// Beyond this a time no longer fits the clock's nanoseconds; no real reminder
// is that far off, so such a value marks a damaged file.
constexpr std::int64_t kLatestDueMs = 7'000'000'000'000;  // in the year 2191

// Must mirror IconFromName: an icon written under a name that function does not know makes the
// reader reject the whole file.
const char* IconName(NotificationIcon icon) {
  switch (icon) {
    case NotificationIcon::Bell:
      return "bell";
  }
  return "bell";
}

std::optional<NotificationIcon> IconFromName(const std::string& name) {
  if (name == "bell") return NotificationIcon::Bell;
  return std::nullopt;
}

// The parser keeps non-negative whole numbers unsigned, so only those can be valid.
std::optional<std::int64_t> DueMs(const nlohmann::json& value) {
  if (!value.is_number_unsigned()) return std::nullopt;
  const std::uint64_t ms = value.get<std::uint64_t>();
  // Compared as unsigned before the cast, since a value above the signed range would turn negative
  // and slip through.
  if (ms > std::uint64_t(kLatestDueMs)) return std::nullopt;
  return std::int64_t(ms);
}

bool IsString(const nlohmann::json& entry, const char* name) {
  // On a const object, [] needs a key that exists, so contains comes first.
  return entry.contains(name) && entry[name].is_string();
}

bool ReadEntry(const nlohmann::json& entry, PendingNotification& out, std::string& error) {
  if (!entry.is_object()) {
    error = "an entry is not an object";
    return false;
  }
  const auto dueMs = entry.contains("dueUnixMs") ? DueMs(entry["dueUnixMs"]) : std::nullopt;
  if (!dueMs) {
    error = "an entry has no \"dueUnixMs\" in range";
    return false;
  }
  if (!IsString(entry, "title") || !IsString(entry, "message") || !IsString(entry, "smallIcon")) {
    error = "an entry lacks \"title\", \"message\" or \"smallIcon\"";
    return false;
  }
  const auto icon = IconFromName(entry["smallIcon"].get<std::string>());
  if (!icon) {
    error = "an entry has an unknown \"smallIcon\"";
    return false;
  }
  // One branch is a temporary, so the result is a copy, kept alive by the const reference. A
  // missing key gives null, which fails the array test below.
  const nlohmann::json& colour =
      entry.contains("smallIconColour") ? entry["smallIconColour"] : nlohmann::json();
  if (!colour.is_array() || colour.size() != 4 ||
      !std::all_of(colour.begin(), colour.end(), [](const nlohmann::json& c) { return c.is_number(); })) {
    error = "an entry's \"smallIconColour\" is not four numbers";
    return false;
  }
  // Filled in only after the checks have passed, so a rejected entry leaves out as it was. The
  // largest time, 7e12 ms, is 7e18 ns, under the signed 64-bit limit of about 9.2e18.
  out.due = std::chrono::system_clock::time_point(std::chrono::milliseconds(*dueMs));
  out.title = entry["title"].get<std::string>();
  out.message = entry["message"].get<std::string>();
  out.smallIconColour = {colour[0].get<float>(), colour[1].get<float>(), colour[2].get<float>(),
                         colour[3].get<float>()};
  out.smallIcon = *icon;
  return true;
}

}  // namespace

std::string PendingNotificationsToJson(const std::vector<PendingNotification>& pending) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PendingNotification& p : pending) {
    const auto& c = p.smallIconColour;
    list.push_back({
        {"dueUnixMs",
         std::chrono::duration_cast<std::chrono::milliseconds>(p.due.time_since_epoch()).count()},
        {"title", p.title},
        {"message", p.message},
        {"smallIconColour", {c.r, c.g, c.b, c.a}},
        {"smallIcon", IconName(p.smallIcon)},
    });
  }
  nlohmann::ordered_json file = {{"version", kVersion}, {"pending", std::move(list)}};
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
  // instead.
  return file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::optional<std::vector<PendingNotification>> PendingNotificationsFromJson(std::string_view text,
                                                                             std::string& error) {
  // With exceptions off, a syntax error yields a discarded value, tested next.
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (file.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!file.is_object() || !file.contains("version") || file["version"] != kVersion) {
    error = "not a version 1 file";
    return std::nullopt;
  }
  if (!file.contains("pending") || !file["pending"].is_array()) {
    error = "no \"pending\" list";
    return std::nullopt;
  }
  std::vector<PendingNotification> pending;
  for (const nlohmann::json& entry : file["pending"]) {
    PendingNotification p;
    if (!ReadEntry(entry, p, error)) return std::nullopt;
    pending.push_back(std::move(p));
  }
  return pending;
}

}  // namespace platform
