// The address of the game's store page, which the rate prompt opens: a build
// setting, in "build-settings.json" under the member "store":
//   {"store": {"rateUrl": "https://..."}}
// The data folder's copy wins over the one the game ships, so a tester can
// point a build elsewhere without rebuilding.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The address from the first of `files` that sets "store.rateUrl" to a
// string (an empty one included: a build that has no store page says so).
// A missing file is skipped quietly; a damaged one, or a value of another
// type, is logged and skipped. Nothing when no file sets it.
std::optional<std::string> ReadStoreAddress(const std::vector<std::filesystem::path>& files);

// An address the game may hand to the browser: http:// or https://, with a
// host, and no spaces, quotes or control characters on the way.
bool IsWebAddress(std::string_view address);

}  // namespace platform
