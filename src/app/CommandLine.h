// The game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  std::string dataDir;
  std::string lang;        // "tr", "en" or empty
  bool headless = false;
  int frames = -1;
  std::string script;      // file
  std::string screenshot;  // file
  // Seeds the world's generator; without it, entropy from the system.
  std::optional<std::uint64_t> seed;
  // Rounds for --fairness-report; -1 plays the game.
  std::int64_t fairnessReport = -1;
  bool help = false;
  bool version = false;
  int strategyChartDecks = 0;  // print the basic strategy for a shoe of this many decks, then exit
  // The window: full screen or not (none: as last time), and its inner size.
  enum class Screen { Remembered, Windowed, Fullscreen } screen = Screen::Remembered;
  int width = 0, height = 0;  // 0: as last time
};

// False with a one-line message naming the bad flag or value.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
const char* UsageText();

}  // namespace app
