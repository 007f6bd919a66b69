// The data steps between the profile's values and its save record: what a
// save puts into the record and what a load takes out of it. The profile
// component runs them around the file operations of SaveFile.h.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/profile/DateTime.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileValues.h"

namespace game {

// A new record with every saved member copied from the profile; its statArray
// is always a fresh one of 30 empty entries, whatever the profile holds.
PlayerData MakePlayerData(const ProfileValues& profile);

// Takes a loaded record into the profile. A record without the statistics
// (empty totalTime) or without the format marker (empty versionControl) is an
// older layout and gets the defaults of those groups; statLastday then becomes
// `now`. The launch counter dayCount becomes the saved one plus 1, and
// isFirstSession is cleared.
// A value the game never writes (a card design, background, table or deck
// count out of its range, an unknown avatar, a non-finite number) is not
// taken: the profile keeps what it had, and the member is logged.
// Members named in `defaulted` (lost by the file, see SaveFile.h) are not
// taken: the profile keeps its own value for them.
void ApplyPlayerData(const PlayerData& data, DateTime now, ProfileValues& profile,
                     std::span<const std::string> defaulted = {});

// The balance, highest bet and highest gain never go beyond this.
inline constexpr double kMaxMoney = 1.79769313486232e307;
// Play time beyond this (over 3000 years) is no real value; it also keeps the
// conversion of the total to whole seconds well inside 64 bits.
inline constexpr double kMaxPlayTimeSeconds = 1.0e11;

// The members carrying the player's progress (money, experience, level,
// counters, play time) that hold a value the game never writes, by the same
// rules as ApplyPlayerData's: a save holding one is damaged. (A setting out of
// range only falls back to its default.)
// Members named in `absent` (not in the file) are not looked at.
std::vector<std::string> ImplausibleMembers(const PlayerData& data, std::span<const std::string> absent = {});

// A launch without a usable save file: the profile keeps its initial values
// except isFirstSession, which is set, and statLastday, which becomes `now`.
void ApplyFirstLaunch(DateTime now, ProfileValues& profile);

// After a load: the daily wheel is waiting and reminders are allowed, so the
// reminder notification is due.
bool DailyReminderDue(const ProfileValues& profile);

}  // namespace game
