// The game's command line.
#pragma once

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
  bool help = false;
  bool version = false;
};

// False with a one-line message naming the bad flag or value.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
const char* UsageText();

}  // namespace app
