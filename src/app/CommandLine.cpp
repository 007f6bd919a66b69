/*
 * Turns the argument list into a CommandLine, walking it once from left to right. Options that
 * take a value fetch it through one shared lambda, which also moves the index past it; numbers go
 * through from_chars and must use up the whole text. The first bad option ends the walk with a
 * message in error, and whatever was stored before it stays in out. --help and --version only set
 * flags, so a bad option after them is still an error.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

// "540x960": two whole numbers of a size a window can have.
bool ParseSize(const std::string& v, int& width, int& height) {
  // For "540x960" the split is at index 3. In "540x960x2" the second number stops at the later x,
  // short of the end, and is refused.
  const std::size_t x = v.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  auto [pw, ew] = std::from_chars(v.data(), v.data() + x, w);
  auto [ph, eh] = std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
  // An empty half, as in "540x" or "x960", gives an error code. The pointer checks are needed as
  // well, since from_chars reads "960px" as 960 and just stops early.
  if (ew != std::errc() || pw != v.data() + x || eh != std::errc() || ph != v.data() + v.size()) return false;
  if (w < 90 || h < 90 || w > 16384 || h > 16384) return false;
  // Written only once both halves have passed, so a refused size leaves the caller's width and
  // height as they were.
  width = w;
  height = h;
  return true;
}

}  // namespace

const char* UsageText() {
  return "usage: blackjack [options]\n"
         "  --data-dir DIR       keep the save, settings and logs in DIR\n"
         "  --lang tr|en         play in Turkish or English (default: the system language)\n"
         "  --headless           run without a window (fixed 1/60 s frames)\n"
         "  --frames N           stop after N frames, as a normal exit does\n"
         "  --script FILE        play the taps, drags and keys in FILE (see README)\n"
         "  --screenshot FILE    write the last frame to FILE as PNG\n"
         "  --strategy-chart DECKS  print the basic strategy for a full shoe of DECKS decks (1 to 8)\n"
         "  --windowed           open in a window (F11 or Alt+Enter switches)\n"
         "  --fullscreen         open full screen\n"
         "  --size WxH           the window's inner size in pixels, e.g. 540x960\n"
         "  --seed N             seed the shuffle (0 to 2^64 - 1): the same N plays the same game\n"
         "  --fairness-report N  shuffle and deal N rounds, print the fairness figures, exit\n"
         "  --help               show this text\n"
         "  --version            show the version\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Captures i by reference and looks at the argument after the current option. An empty
    // argument counts as missing. Only two dashes mark an option: "-5" gets through here and is
    // left to the caller's own check.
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
      // Steps i onto the value, so the loop's own ++i goes on to the next option.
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
      // from_chars reads "-5" as a valid int, so the sign needs its own test; 0 is accepted.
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
    } else if (a == "--windowed" || a == "--fullscreen") {
      const auto wanted = a == "--windowed" ? CommandLine::Screen::Windowed : CommandLine::Screen::Fullscreen;
      // Remembered means neither flag has come yet. Giving the same one twice is accepted; the two
      // together, in either order, are not.
      if (out.screen != CommandLine::Screen::Remembered && out.screen != wanted) {
        error = "blackjack: --windowed and --fullscreen cannot both be given";
        return false;
      }
      out.screen = wanted;
    } else if (a == "--size") {
      std::string v;
      if (!value(v)) return false;
      if (!ParseSize(v, out.width, out.height)) {
        error = "blackjack: --size needs WIDTHxHEIGHT in pixels (each 90 to 16384), not \"" + v + "\"";
        return false;
      }
    } else if (a == "--seed") {
      std::string v;
      if (!value(v)) return false;
      std::uint64_t n = 0;
      // Parsed as unsigned, so "-1" is refused for its sign, and 18446744073709551616, one past
      // the top, comes back as an out-of-range error instead of wrapping to 0.
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || p != v.data() + v.size()) {
        error = "blackjack: --seed needs a whole number from 0 to 18446744073709551615, not \"" + v + "\"";
        return false;
      }
      out.seed = n;
    } else if (a == "--fairness-report") {
      std::string v;
      if (!value(v)) return false;
      std::int64_t n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || p != v.data() + v.size() || n < 1) {
        error = "blackjack: --fairness-report needs a number of rounds from 1 up, not \"" + v + "\"";
        return false;
      }
      out.fairnessReport = n;
    } else {
      error = "blackjack: unknown option \"" + a + "\" (see --help)";
      return false;
    }
  }
  return true;
}

}  // namespace app
