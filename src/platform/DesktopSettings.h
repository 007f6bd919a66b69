// What the desktop game remembers between runs outside the save record (which
// must stay readable by other versions): where the window was, whether it
// was full screen, and whether the buttons show their keys. Kept as
// "desktop.json" in the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct WindowPlacement {
  int x = 0, y = 0;           // the window's top-left corner on the desktop
  int width = 0, height = 0;  // its inner size in pixels
  bool fullscreen = false;
};

struct DesktopSettings {
  std::optional<WindowPlacement> window;  // none before the first run
  bool keyHints = true;                   // the buttons show their key
};

inline constexpr const char* kDesktopSettingsFileName = "desktop.json";

// Reads the folder's settings. A missing file gives the defaults; a file that
// cannot be read as settings (or holds impossible values) is moved aside as
// "desktop.json.damaged", logged and ignored.
DesktopSettings LoadDesktopSettings(const std::filesystem::path& folder);

// Replaces the file whole (never through a link); false, logged, on failure.
bool SaveDesktopSettings(const std::filesystem::path& folder, const DesktopSettings& settings);

}  // namespace platform
