/*
 * Searches a list of JSON settings files for the store address, and separately tests whether an
 * address has a form fit for a browser. A file that yields no string lets the search move on to
 * the next. The search does not apply the test, so a caller may receive an empty or unsuitable
 * string and must check it itself.
 */
#include "platform/StoreAddress.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/Files.h"

namespace platform {
namespace {

std::optional<std::string> ReadOne(const std::filesystem::path& file) {
  const FileRead text = ReadRegularFile(file, kMaxSettingsBytes);
  if (text.status == FileReadStatus::Missing) return std::nullopt;
  if (text.status != FileReadStatus::Read) {
    engine::LogError("store address: cannot read " + file.string() + ": " + text.error);
    return std::nullopt;
  }
  nlohmann::json settings;
  try {
    settings = nlohmann::json::parse(text.bytes);
  } catch (const nlohmann::json::parse_error& e) {
    engine::LogError("store address: " + file.string() + " is not valid JSON (at byte " +
                     std::to_string(e.byte) + ")");
    return std::nullopt;
  }
  // Checked before the lookup because operator[] on a non-const object inserts a null member for a
  // missing key.
  if (!settings.is_object() || !settings.contains("store")) return std::nullopt;
  const nlohmann::json& store = settings["store"];
  const auto it = store.is_object() ? store.find("rateUrl") : store.end();
  if (!store.is_object() || it == store.end() || !it->is_string()) {
    engine::LogError("store address: \"store.rateUrl\" in " + file.string() + " is not a string; ignored");
    return std::nullopt;
  }
  return it->get<std::string>();
}

}  // namespace

std::optional<std::string> ReadStoreAddress(const std::vector<std::filesystem::path>& files) {
  // Tests the optional, not the text, so an empty string also ends the search.
  for (const auto& file : files)
    if (auto address = ReadOne(file)) return address;
  return std::nullopt;
}

bool IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (address.starts_with("https://"))
    rest = address.substr(8);
  else if (address.starts_with("http://"))
    rest = address.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // Unsigned, because bytes from 0x80 up would be negative in a signed char and fail the <= 0x20
  // test.
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>')
      return false;
  return true;
}

}  // namespace platform
