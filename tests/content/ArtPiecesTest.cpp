// Single pieces of art: what they print, and how bad arguments are met.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/art/AvatarArt.h"
#include "content/art/CardArt.h"
#include "content/art/ChipArt.h"
#include "content/art/ShoeArt.h"
#include "content/art/TableArt.h"
#include "engine/Log.h"
#include "game/resources/ResourcePaths.h"

namespace content::art {
namespace {

TEST(ChipLabel, PrintsShortForms) {
  // Besides the round values, the cases fix where shortening stops: 999 stays as it is, 2500 keeps
  // one decimal as "2.5K", and 1234 is printed in full because "1.2K" would misstate it.
  const struct {
    int value;
    const char* label;
  } kCases[] = {
      {5, "5"},        {10, "10"},       {100, "100"},      {999, "999"},
      {1000, "1K"},    {2000, "2K"},     {5000, "5K"},      {10000, "10K"},
      {50000, "50K"},  {100000, "100K"}, {250000, "250K"},  {500000, "500K"},
      {1000000, "1M"}, {2500, "2.5K"},   {1500000, "1.5M"}, {1234, "1234"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ChipLabel(c.value), c.label) << c.value;
  // The resource path carries the full number, not the short label.
  EXPECT_EQ(game::ChipSpritePath(250000), "Textures/chips/250000");
}

// Collects error lines for as long as it lives. The hook holds the object's address, so it must
// stay where it was built, and a second one alive at the same time would replace its hook.
struct LogCapture {
  LogCapture() {
    engine::SetLogToStderr(false);
    engine::SetLogHook(
        [](bool error, std::string_view line, void* user) {
          // Lines that are not errors are dropped. The text is copied into a string, so it doesn't
          // depend on the view after the call.
          if (error) static_cast<LogCapture*>(user)->errors.emplace_back(line);
        },
        this);
  }
  ~LogCapture() {
    // Without this, a later log line would be written into a destroyed object. Logging to stderr
    // is then switched on regardless of its earlier state.
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }
  std::vector<std::string> errors;
};

TEST(ArtArguments, OutOfRangeIsLoggedAndGivesAnEmptyImage) {
  // Each drawing is wrapped in a function so that it runs inside the loop, once the capture is in
  // place, and not while the table is built.
  const struct {
    const char* what;
    std::function<engine::Image()> draw;
  } kCases[] = {
      {"design 0", [] { return DrawCard(0, 1, 0); }},
      {"design 5", [] { return DrawCard(5, 1, 0); }},
      {"rank 0", [] { return DrawCard(1, 0, 0); }},
      {"rank 14", [] { return DrawCard(1, 14, 0); }},
      {"suit -1", [] { return DrawCard(1, 1, -1); }},
      {"suit 4", [] { return DrawCard(1, 1, 4); }},
      {"back 0", [] { return DrawCardBack(0); }},
      {"back 5", [] { return DrawCardBack(5); }},
      {"deck thumbnail 5", [] { return DrawDeckThumbnail(5); }},
      {"shoe 0", [] { return DrawShoe(0); }},
      {"table 0", [] { return DrawTableBackground(0); }},
      {"table 7", [] { return DrawTableBackground(7); }},
      {"table thumbnail 7", [] { return DrawTableThumbnail(7); }},
      {"chip 0", [] { return DrawChip(0); }},
      {"chip -5", [] { return DrawChip(-5); }},
      {"avatar x1", [] { return DrawAvatar("x1"); }},
      {"avatar empty", [] { return DrawAvatar(""); }},
  };
  for (const auto& c : kCases) {
    // A new capture for each case starts the count at zero.
    LogCapture log;
    EXPECT_TRUE(c.draw().empty()) << c.what;
    // Exactly one error is wanted, so a bad argument must not be reported again by drawing
    // functions called further down.
    EXPECT_EQ(log.errors.size(), 1u) << c.what;
  }
}

TEST(ChipArt, ValuesOutsideTheTableStillGetAChip) {
  const engine::Image odd = DrawChip(25);
  ASSERT_EQ(odd.width, kChipSize);
  EXPECT_NE(odd.pixels, DrawChip(5).pixels);
}

// Hearts and diamonds must read red, spades and clubs not: the side bet pays
// by colour, so the player has to see it. Counts red pixels on pip cards
// (court figures are multicoloured and left out).
TEST(CardArt, RedSuitsPrintRedAndBlackSuitsDoNot) {
  for (int design = 1; design <= kCardDesigns; ++design) {
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank : {1, 7, 10}) {
        const engine::Image img = DrawCard(design, rank, suit);
        size_t red = 0;
        for (std::uint32_t p : img.pixels) {
          const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
          // Red must be over 100 and more than twice both green and blue: (200, 40, 40) counts,
          // (200, 120, 40) does not, and neither does white, as 255 is not above 510.
          if (r > 100 && r > 2 * g && r > 2 * b) ++red;
        }
        // Suits 2 and 3 are the red ones. The wide gap between the limits, 2000 and 50, leaves
        // room for a few stray reddish pixels on a black card.
        if (suit >= 2)
          EXPECT_GT(red, 2000u) << "design " << design << " rank " << rank << " suit " << suit;
        else
          EXPECT_LT(red, 50u) << "design " << design << " rank " << rank << " suit " << suit;
      }
    }
  }
}

}  // namespace
}  // namespace content::art
