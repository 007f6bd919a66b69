#include "app/CommandLine.h"

#include <charconv>

namespace app {

const char* UsageText() {
  return "usage: blackjack [options]\n"
         "  --data-dir DIR       keep the save, settings and logs in DIR\n"
         "  --lang tr|en         play in Turkish or English (default: the system language)\n"
         "  --headless           run without a window (fixed 1/60 s frames)\n"
         "  --frames N           stop after N frames, as a normal exit does\n"
         "  --script FILE        play the taps, drags and keys in FILE (see README)\n"
         "  --screenshot FILE    write the last frame to FILE as PNG\n"
         "  --strategy-chart DECKS  print the basic strategy for a full shoe of DECKS decks (1 to 8)\n"
         "  --help               show this text\n"
         "  --version            show the version\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "blackjack: " + a + " needs a value";
        return false;
      }
      // "--data-dir --frames 10" is a forgotten value, not a folder named "--frames".
      if (args[i + 1].rfind("--", 0) == 0) {
        error = "blackjack: " + a + " needs a value, not the option \"" + args[i + 1] + "\"";
        return false;
      }
      v = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--version") {
      out.version = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--lang") {
      if (!value(out.lang)) return false;
      if (out.lang != "tr" && out.lang != "en") {
        error = "blackjack: --lang must be tr or en, not \"" + out.lang + "\"";
        return false;
      }
    } else if (a == "--frames") {
      std::string v;
      if (!value(v)) return false;
      int n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || p != v.data() + v.size() || n < 0) {
        error = "blackjack: --frames needs a whole number of frames, not \"" + v + "\"";
        return false;
      }
      out.frames = n;
    } else if (a == "--strategy-chart") {
      std::string v;
      if (!value(v)) return false;
      int n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || p != v.data() + v.size() || n < 1 || n > 8) {
        error = "blackjack: --strategy-chart needs a number of decks from 1 to 8, not \"" + v + "\"";
        return false;
      }
      out.strategyChartDecks = n;
    } else {
      error = "blackjack: unknown option \"" + a + "\" (see --help)";
      return false;
    }
  }
  return true;
}

}  // namespace app
