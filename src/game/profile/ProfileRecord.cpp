/*
 * Copies the profile's values into a save record and back, and judges on the way back which loaded
 * values to believe. MakePlayerData fills a record for saving. After a load, ImplausibleMembers
 * lets the file layer decide whether the save or its backup is used, then ApplyPlayerData takes
 * the chosen record in member by member, or ApplyFirstLaunch runs when there is none. Both checks
 * share the rules in Plausible, which are looked up by member name, so the names here must match
 * those that ForEachPlayerDataMember passes.
 */
#include "game/profile/ProfileRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/Log.h"

namespace game {
namespace {

// Only searched for membership, so the order, which differs from the picker's in ProfileChoices.h,
// does not matter. An avatar offered there but absent here would be refused on load.
constexpr std::array<std::string_view, 12> kAvatars = {"b1", "b2", "b3", "b4", "b5", "b6",
                                                       "g1", "g2", "g3", "g4", "g5", "g6"};
constexpr std::array<std::int32_t, 5> kDeckCounts = {1, 2, 4, 6, 8};

bool InRange(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }

// The upper limit is about a tenth of the largest double, so adding two accepted amounts still
// gives a finite number.
bool Money(double v) { return std::isfinite(v) && v >= 0 && v <= kMaxMoney; }
bool Count(double v) { return std::isfinite(v) && v >= 0; }

// Whether a loaded member holds a value the game could have written. One that
// does not (from a damaged or foreign file) would index past the designs,
// backgrounds or tables, or poison every sum it enters.
bool Plausible(std::string_view m, const PlayerData& d) {
  // Members are told apart by name alone; one with no rule, such as gameCount, reaches the end and
  // passes.
  if (m == "chips") return Money(d.chips);
  if (m == "highestBet") return Money(d.highestBet);
  if (m == "highestGain") return Money(d.highestGain);
  if (m == "exp") return Money(d.exp);
  if (m == "level") return std::isfinite(d.level) && d.level >= 1;
  if (m == "dayCount") return Count(d.dayCount);
  if (m == "currentDeck") return InRange(d.currentDeck, 1, 4);
  if (m == "currentBg") return InRange(d.currentBg, 1, 6);
  if (m == "lastTablePlayed") return InRange(d.lastTablePlayed, 0, 6);
  // A list, not a range: 3, 5 and 7 lie between offered sizes and are refused.
  if (m == "deckCount")
    return std::find(kDeckCounts.begin(), kDeckCounts.end(), d.deckCount) != kDeckCounts.end();
  // The null test must come first, since the search dereferences the optional.
  if (m == "character")
    return d.character && std::find(kAvatars.begin(), kAvatars.end(), *d.character) != kAvatars.end();
  if (m == "totalPlayTimeFloat")
    return std::isfinite(d.totalPlayTimeFloat) && d.totalPlayTimeFloat >= 0 &&
           d.totalPlayTimeFloat <= kMaxPlayTimeSeconds;
  if (m == "totalWin") return Count(d.totalWin);
  if (m == "totalLose") return Count(d.totalLose);
  if (m == "totalPush") return Count(d.totalPush);
  if (m == "totalBJ") return Count(d.totalBJ);
  if (m == "totalBust") return Count(d.totalBust);
  return true;
}

// A setting out of range falls back to its default with nothing of the
// player's lost; the other members carry progress.
bool IsSetting(std::string_view m) {
  return m == "character" || m == "currentDeck" || m == "currentBg" || m == "lastTablePlayed" ||
         m == "deckCount";
}

// Copies a loaded value unless the game could never have written it.
template <class T, class U>
void Take(std::string_view name, const PlayerData& d, const T& loaded, U& field) {
  // The check reads the record's member called `name`, not `loaded`, so a caller must pass a name
  // and value that belong together.
  if (Plausible(name, d)) {
    field = loaded;
    return;
  }
  engine::LogError("save: " + std::string(name) + " holds a value the game never writes; keeping " +
                   "the current one");
}

// A null string and an empty one both count as not there.
bool Present(const SavedString& s) { return s.has_value() && !s->empty(); }

}  // namespace

PlayerData MakePlayerData(const ProfileValues& p) {
  // A member not assigned below keeps its value from a new record, so a newly saved member needs a
  // line here and one in ApplyPlayerData.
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

void ApplyPlayerData(const PlayerData& d, DateTime now, ProfileValues& p,
                     std::span<const std::string> defaulted) {
  // A member the file lost keeps the profile's own value: a new player's
  // balance, not a new record's zero.
  auto kept = [&](std::string_view name) {
    return std::find(defaulted.begin(), defaulted.end(), name) == defaulted.end();
  };
  if (kept("vibrate")) p.vibrate = d.vibrate;
  if (kept("currentDeck")) Take("currentDeck", d, d.currentDeck, p.currentDeck);
  if (kept("sound")) p.sound = d.sound;
  if (kept("music")) p.music = d.music;
  if (kept("gameCount")) p.gameCount = d.gameCount;
  if (kept("currentBg")) Take("currentBg", d, d.currentBg, p.currentBg);
  // The empty string only stands in for null; Plausible refuses a null character, so it is never
  // stored.
  if (kept("character")) Take("character", d, d.character.value_or(""), p.character);
  if (kept("chips")) Take("chips", d, d.chips, p.chips);
  if (kept("exp")) Take("exp", d, d.exp, p.exp);
  if (kept("level")) Take("level", d, d.level, p.level);
  if (kept("lastDay")) p.lastDay = d.lastDay;
  if (kept("totalPush")) Take("totalPush", d, d.totalPush, p.totalPush);
  if (kept("totalWin")) Take("totalWin", d, d.totalWin, p.totalWin);
  if (kept("totalLose")) Take("totalLose", d, d.totalLose, p.totalLose);
  if (kept("giftTaken")) p.giftTaken = d.giftTaken;
  if (kept("time")) p.time = d.time;
  if (kept("lastTablePlayed")) Take("lastTablePlayed", d, d.lastTablePlayed, p.lastTablePlayed);

  // totalTime alone decides for the whole group; without it the defaults below overwrite what the
  // profile held.
  if (Present(d.totalTime)) {
    p.totalTime = *d.totalTime;
    if (kept("highestBet")) Take("highestBet", d, d.highestBet, p.highestBet);
    if (kept("highestGain")) Take("highestGain", d, d.highestGain, p.highestGain);
    if (kept("totalBJ")) Take("totalBJ", d, d.totalBJ, p.totalBJ);
    if (kept("totalBust")) Take("totalBust", d, d.totalBust, p.totalBust);
    if (kept("totalPlayTimeFloat")) Take("totalPlayTimeFloat", d, d.totalPlayTimeFloat, p.totalPlayTimeFloat);
    if (kept("deckCount")) Take("deckCount", d, d.deckCount, p.deckCount);
    if (kept("rateUs")) p.rateUs = d.rateUs;
    // The saved count is checked, then stored one higher: 4 becomes 5. A refused count, such as
    // -1, leaves the profile's own without adding 1.
    if (kept("dayCount")) Take("dayCount", d, d.dayCount + 1, p.dayCount);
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

  // Tested apart from totalTime, so a record can supply one group and get defaults for the other.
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

// Touches two fields only, so a starting balance already set in the profile survives.
void ApplyFirstLaunch(DateTime now, ProfileValues& p) {
  p.isFirstSession = true;
  p.statLastday = now;
}

std::vector<std::string> ImplausibleMembers(const PlayerData& data, std::span<const std::string> absent) {
  std::vector<std::string> found;
  ForEachPlayerDataMember(data, [&](std::string_view name, const auto&) {
    // An absent member holds a new record's value, which says nothing about the file.
    if (std::find(absent.begin(), absent.end(), name) != absent.end()) return;
    // A currentBg of 9 is not listed, though ApplyPlayerData still refuses it; a level of 0 is
    // listed, and SaveFile.cpp then counts it as lost and prefers a good backup.
    if (!IsSetting(name) && !Plausible(name, data)) found.emplace_back(name);
  });
  return found;
}

// giftTaken starts false, so asking before the record is applied would report a reminder even when
// the saved gift was taken.
bool DailyReminderDue(const ProfileValues& p) { return !p.giftTaken && p.notifications; }

}  // namespace game
