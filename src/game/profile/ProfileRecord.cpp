#include "game/profile/ProfileRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/Log.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 12> kAvatars = {"b1", "b2", "b3", "b4", "b5", "b6",
                                                       "g1", "g2", "g3", "g4", "g5", "g6"};
constexpr std::array<std::int32_t, 5> kDeckCounts = {1, 2, 4, 6, 8};

bool InRange(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }

// Copies a loaded value unless the game could never have written it: such a
// value (from a damaged or foreign file) would index past the designs,
// backgrounds or tables, or poison every sum it enters.
template <class T, class U>
void Take(std::string_view name, const T& loaded, U& field, bool valid) {
  if (valid) {
    field = loaded;
    return;
  }
  engine::LogError("save: " + std::string(name) + " holds a value the game never writes; keeping " +
                   "the current one");
}

void Take(std::string_view name, float loaded, float& field) {
  Take(name, loaded, field, std::isfinite(loaded));
}
void Take(std::string_view name, double loaded, double& field) {
  Take(name, loaded, field, std::isfinite(loaded));
}

bool Present(const SavedString& s) { return s.has_value() && !s->empty(); }

}  // namespace

PlayerData MakePlayerData(const ProfileValues& p) {
  PlayerData d;
  d.vibrate = p.vibrate;
  d.sound = p.sound;
  d.music = p.music;
  d.giftTaken = p.giftTaken;
  d.rateUs = p.rateUs;
  d.fastMode = p.fastMode;
  d.chips = p.chips;
  d.exp = p.exp;
  d.level = p.level;
  d.dayCount = p.dayCount;
  d.currentDeck = p.currentDeck;
  d.gameCount = p.gameCount;
  d.currentBg = p.currentBg;
  d.lastDay = p.lastDay;
  d.lastTablePlayed = p.lastTablePlayed;
  d.deckCount = p.deckCount;
  d.character = p.character;
  d.time = p.time;
  d.highestBet = p.highestBet;
  d.highestGain = p.highestGain;
  d.totalPlayTimeFloat = p.totalPlayTimeFloat;
  d.totalWin = p.totalWin;
  d.totalLose = p.totalLose;
  d.totalPush = p.totalPush;
  d.totalBJ = p.totalBJ;
  d.totalBust = p.totalBust;
  d.totalTime = p.totalTime;
  d.versionControl = p.versionControl;
  d.statDayIndex = p.statDayIndex;
  d.statLastday = p.statLastday;
  return d;
}

void ApplyPlayerData(const PlayerData& d, DateTime now, ProfileValues& p) {
  p.vibrate = d.vibrate;
  Take("currentDeck", d.currentDeck, p.currentDeck, InRange(d.currentDeck, 1, 4));
  p.sound = d.sound;
  p.music = d.music;
  p.gameCount = d.gameCount;
  Take("currentBg", d.currentBg, p.currentBg, InRange(d.currentBg, 1, 6));
  const bool knownAvatar =
      d.character && std::find(kAvatars.begin(), kAvatars.end(), *d.character) != kAvatars.end();
  Take("character", d.character.value_or(""), p.character, knownAvatar);
  Take("chips", d.chips, p.chips);
  Take("exp", d.exp, p.exp);
  Take("level", d.level, p.level, std::isfinite(d.level) && d.level >= 1);
  p.lastDay = d.lastDay;
  Take("totalPush", d.totalPush, p.totalPush);
  Take("totalWin", d.totalWin, p.totalWin);
  Take("totalLose", d.totalLose, p.totalLose);
  p.giftTaken = d.giftTaken;
  p.time = d.time;
  Take("lastTablePlayed", d.lastTablePlayed, p.lastTablePlayed, InRange(d.lastTablePlayed, 0, 6));

  if (Present(d.totalTime)) {
    p.totalTime = *d.totalTime;
    Take("highestBet", d.highestBet, p.highestBet);
    Take("highestGain", d.highestGain, p.highestGain);
    Take("totalBJ", d.totalBJ, p.totalBJ);
    Take("totalBust", d.totalBust, p.totalBust);
    Take("totalPlayTimeFloat", d.totalPlayTimeFloat, p.totalPlayTimeFloat);
    const bool knownDeckCount =
        std::find(kDeckCounts.begin(), kDeckCounts.end(), d.deckCount) != kDeckCounts.end();
    Take("deckCount", d.deckCount, p.deckCount, knownDeckCount);
    p.rateUs = d.rateUs;
    Take("dayCount", d.dayCount + 1, p.dayCount, std::isfinite(d.dayCount));
  } else {
    p.highestBet = 0;
    p.highestGain = 0;
    p.totalTime = "00:00";
    p.totalBJ = 0;
    p.totalBust = 0;
    p.totalPlayTimeFloat = 0;
    p.deckCount = 6;
    p.rateUs = true;
    p.dayCount = 1;
  }

  if (Present(d.versionControl)) {
    p.versionControl = *d.versionControl;
    p.statLastday = d.statLastday;
    p.statDayIndex = d.statDayIndex;
    p.fastMode = d.fastMode;
  } else {
    p.versionControl = "1";
    p.statLastday = now;
    p.statDayIndex = 0;
    p.fastMode = false;
  }

  p.isFirstSession = false;
}

void ApplyFirstLaunch(DateTime now, ProfileValues& p) {
  p.isFirstSession = true;
  p.statLastday = now;
}

bool DailyReminderDue(const ProfileValues& p) { return !p.giftTaken && p.notifications; }

}  // namespace game
