// The data steps between the profile's values and its save record: what a
// save puts into the record and what a load takes out of it. The profile
// component runs them around the file operations of SaveFile.h.
#pragma once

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
void ApplyPlayerData(const PlayerData& data, DateTime now, ProfileValues& profile);

// A launch without a usable save file: the profile keeps its initial values
// except isFirstSession, which is set, and statLastday, which becomes `now`.
void ApplyFirstLaunch(DateTime now, ProfileValues& profile);

// After a load: the daily wheel is waiting and reminders are allowed, so the
// reminder notification is due.
bool DailyReminderDue(const ProfileValues& profile);

}  // namespace game
