/*
 * Checks how a live profile becomes a saved record and how a record is applied to a profile,
 * without using a save file on disk. Records come from a profile or from fixture bytes, some are
 * then spoiled in memory, and ApplyPlayerData puts them onto a ProfileValues that already holds
 * starting values. Most results are compared as whole structs, so a field that changes
 * unexpectedly fails the test too. The fixture class gathers logged errors, which tell a refused
 * value from one that was simply absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/Log.h"
#include "game/SaveFixtures.h"
#include "game/profile/ProfileRecord.h"

namespace game {
namespace {

using nrbf_test::ReadFixture;

// A fixed load time, so fields stamped with it can be compared exactly.
const DateTime kNow{639400000000000000, DateTimeKind::Local};

// Takes the fixture's name without its extension. A failed read marks the test as failed and goes
// on with an empty record, so the missing data is never dereferenced.
PlayerData Load(const std::string& fixture) {
  PlayerDataReadResult read = PlayerDataFromBytes(ReadFixture(fixture + ".dat"));
  EXPECT_TRUE(read.ok()) << read.error;
  return read.ok() ? *read.data : PlayerData{};
}

class ProfileRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    engine::SetLogHook(
        [](bool error, std::string_view line, void* self) {
          // Ordinary lines are dropped, so an empty list means that no error was logged.
          if (error) static_cast<ProfileRecord*>(self)->errors.emplace_back(line);
        },
        this);
  }
  void TearDown() override {
    // The hook holds a raw pointer to this fixture and must be gone before the fixture is.
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }
  std::vector<std::string> errors;
};

TEST_F(ProfileRecord, SavingTheFixtureProfileGivesFullDat) {
  ProfileValues profile = save_test::FullFixtureProfile();
  profile.statArray[3] = statClass{};  // never saved: the record gets empty entries
  profile.notifications = false;       // not a saved field
  profile.bet = 500;
  const PlayerData record = MakePlayerData(profile);
  EXPECT_EQ(record.statArray, std::vector<std::optional<statClass>>(30));
  // Compared byte for byte, so the fixture's own library name is passed in, and a change in member
  // order or types would fail here as well.
  EXPECT_EQ(PlayerDataToBytes(record, save_test::kFixtureLibrary), ReadFixture("full.dat"));
}

TEST_F(ProfileRecord, SaveThenLoadBringsEverySavedFieldBack) {
  ProfileValues saved = save_test::FullFixtureProfile();
  // These differ from a new profile's values, for example "b6" against "b1" and rateUs false
  // against true, so a field lost on the way would show.
  saved.character = "b6";
  saved.gameCount = 17;
  saved.lastDay = 3;
  saved.statDayIndex = 9;
  saved.rateUs = false;
  saved.giftTaken = true;

  ProfileValues loaded;
  ApplyPlayerData(*PlayerDataFromBytes(PlayerDataToBytes(MakePlayerData(saved))).data, kNow, loaded);

  ProfileValues expected = saved;
  // The one difference a round trip makes: applying a record counts one more day.
  expected.dayCount = saved.dayCount + 1;
  EXPECT_EQ(loaded, expected);
  EXPECT_FALSE(loaded.isFirstSession);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ProfileRecord, FullFixtureLoads) {
  ProfileValues profile;
  // Set beforehand to show that loading a save turns it off.
  profile.isFirstSession = true;
  ApplyPlayerData(Load("full"), kNow, profile);
  ProfileValues expected = save_test::FullFixtureProfile();
  // The fixture holds day 7, and loading makes it 8.
  expected.dayCount = 8;
  EXPECT_EQ(profile, expected);
}

TEST_F(ProfileRecord, OldLayoutGetsTheDefaultsOfTheLaterGroups) {
  ProfileValues profile;
  profile.fastMode = true;  // whatever the profile held, an old save turns these off
  profile.deckCount = 2;
  profile.highestBet = 5;
  ApplyPlayerData(Load("old-layout"), kNow, profile);

  // Starts from the initial values, so a field not listed below must end at its default: the
  // highestBet of 5 set above has to go back to 0.
  ProfileValues expected;
  expected.vibrate = true;
  expected.sound = false;
  expected.music = true;
  expected.giftTaken = false;
  expected.chips = 1234567.25;
  expected.exp = 202000;
  expected.level = 101;
  expected.currentDeck = 3;
  expected.currentBg = 6;
  expected.lastTablePlayed = 4;
  expected.character = "g3";
  expected.time = {639335304000000000, DateTimeKind::Local};
  // The statistics group and the format marker: defaults.
  expected.deckCount = 6;
  expected.rateUs = true;
  // The default itself, with no day added, because the old layout has no count to add to.
  expected.dayCount = 1;
  expected.totalTime = "00:00";
  expected.versionControl = "1";
  expected.fastMode = false;
  // With no stored day in the file, the time of the load is taken.
  expected.statLastday = kNow;
  EXPECT_EQ(profile, expected);
}

TEST_F(ProfileRecord, EmptyTotalTimeOrVersionCountsAsMissing) {
  PlayerData data = Load("full");
  data.totalTime = "";
  data.versionControl = "";
  ProfileValues profile;
  ApplyPlayerData(data, kNow, profile);
  EXPECT_EQ(profile.deckCount, 6);
  // Once the two strings count as missing, the values that belong with them fall back too,
  // although the record still holds them: dayCount is 1 here, not 7 + 1 = 8. The balance lies
  // outside and still loads.
  EXPECT_EQ(profile.dayCount, 1);
  EXPECT_EQ(profile.totalTime, "00:00");
  EXPECT_EQ(profile.highestBet, 0);
  EXPECT_EQ(profile.versionControl, "1");
  EXPECT_EQ(profile.statLastday, kNow);
  EXPECT_FALSE(profile.fastMode);
  EXPECT_EQ(profile.chips, 1234567.25);
}

// Each case spoils one member of a good record and expects three things: the profile keeps its
// earlier value, one error is logged, and the other members still load. For currentDeck both 0 and
// 5 are refused, while the 3 in the old layout is taken. A dayCount that is not a number leaves 1,
// with no day added.
TEST_F(ProfileRecord, ValuesTheGameNeverWritesAreNotTaken) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string name;
    // Works on the record after it was read, so the file format plays no part in these cases.
    std::function<void(PlayerData&)> spoil;
    std::function<bool(const ProfileValues&)> kept;  // the field still has its value from before
  };
  const std::vector<Case> cases = {
      {"currentDeck 0", [](PlayerData& d) { d.currentDeck = 0; }, [](auto& p) { return p.currentDeck == 1; }},
      {"currentDeck 5", [](PlayerData& d) { d.currentDeck = 5; }, [](auto& p) { return p.currentDeck == 1; }},
      {"currentBg 0", [](PlayerData& d) { d.currentBg = 0; }, [](auto& p) { return p.currentBg == 1; }},
      {"currentBg 7", [](PlayerData& d) { d.currentBg = 7; }, [](auto& p) { return p.currentBg == 1; }},
      {"lastTablePlayed -1", [](PlayerData& d) { d.lastTablePlayed = -1; },
       [](auto& p) { return p.lastTablePlayed == 0; }},
      {"lastTablePlayed 7", [](PlayerData& d) { d.lastTablePlayed = 7; },
       [](auto& p) { return p.lastTablePlayed == 0; }},
      {"deckCount 3", [](PlayerData& d) { d.deckCount = 3; }, [](auto& p) { return p.deckCount == 6; }},
      {"deckCount 0", [](PlayerData& d) { d.deckCount = 0; }, [](auto& p) { return p.deckCount == 6; }},
      {"character null", [](PlayerData& d) { d.character.reset(); },
       [](auto& p) { return p.character == "b1"; }},
      {"character unknown", [](PlayerData& d) { d.character = "../x"; },
       [](auto& p) { return p.character == "b1"; }},
      {"chips NaN", [&](PlayerData& d) { d.chips = nan; }, [](auto& p) { return p.chips == 100; }},
      {"chips infinite", [&](PlayerData& d) { d.chips = -inf; }, [](auto& p) { return p.chips == 100; }},
      {"exp infinite", [&](PlayerData& d) { d.exp = inf; }, [](auto& p) { return p.exp == 0; }},
      {"level NaN", [&](PlayerData& d) { d.level = float(nan); }, [](auto& p) { return p.level == 1; }},
      {"level 0", [](PlayerData& d) { d.level = 0; }, [](auto& p) { return p.level == 1; }},
      {"totalWin NaN", [&](PlayerData& d) { d.totalWin = float(nan); },
       [](auto& p) { return p.totalWin == 0; }},
      {"highestGain infinite", [&](PlayerData& d) { d.highestGain = inf; },
       [](auto& p) { return p.highestGain == 0; }},
      {"dayCount NaN", [&](PlayerData& d) { d.dayCount = float(nan); },
       [](auto& p) { return p.dayCount == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    // The record and the profile are new for each case, so spoiled values cannot add up.
    PlayerData data = Load("full");
    c.spoil(data);
    ProfileValues profile;
    profile.chips = 100;  // the scene's starting balance
    ApplyPlayerData(data, kNow, profile);
    EXPECT_TRUE(c.kept(profile));
    EXPECT_EQ(errors.size(), 1u);
    // Everything else comes through.
    EXPECT_EQ(profile.totalTime, "01:02:03:04");
    EXPECT_EQ(profile.totalBust, 321);
  }
}

// Members the file lost keep the profile's own values (the scene's starting
// balance, not a new record's zero); the rest comes through.
TEST_F(ProfileRecord, MembersTheFileLostKeepTheProfilesValues) {
  PlayerData data = Load("full");
  data.chips = 0;  // what a lost member reads as
  data.level = 0;
  data.vibrate = false;
  ProfileValues profile;
  profile.chips = 100;
  // The names tell a lost member from one that was really stored as zero. A level of 0 would
  // otherwise be refused with an error, as in the test above; here no error is logged, because
  // lost members are passed over.
  const std::vector<std::string> lost = {"chips", "level", "vibrate"};
  ApplyPlayerData(data, kNow, profile, lost);
  EXPECT_EQ(profile.chips, 100);
  EXPECT_EQ(profile.level, 1);
  EXPECT_TRUE(profile.vibrate);  // the initial value
  EXPECT_EQ(profile.exp, 202000);
  EXPECT_EQ(profile.totalTime, "01:02:03:04");
  EXPECT_TRUE(errors.empty());
}

TEST_F(ProfileRecord, FirstLaunchKeepsInitialValues) {
  ProfileValues profile;
  ApplyFirstLaunch(kNow, profile);
  // Only the session flag and the day stamp differ from a newly made profile.
  ProfileValues expected;
  expected.isFirstSession = true;
  expected.statLastday = kNow;
  EXPECT_EQ(profile, expected);
  // The initial values themselves.
  EXPECT_EQ(expected.dayCount, 1);
  EXPECT_EQ(expected.character, "b1");
  EXPECT_TRUE(expected.vibrate && expected.sound && expected.music && expected.notifications &&
              expected.rateUs);
  EXPECT_FALSE(expected.giftTaken || expected.fastMode);
  EXPECT_EQ(expected.currentBg, 1);
  EXPECT_EQ(expected.deckCount, 6);
  EXPECT_EQ(expected.level, 1);
  EXPECT_EQ(expected.currentDeck, 1);
  EXPECT_EQ(expected.totalTime, "00:00");
  EXPECT_EQ(expected.versionControl, "1");
  // Stays unset: a first launch stamps statLastday but not this field.
  EXPECT_EQ(expected.time, DateTime{});
  EXPECT_EQ(expected.statArray.size(), 30u);
}

TEST_F(ProfileRecord, ReminderIsDueWhileTheWheelWaitsAndRemindersAreOn) {
  for (bool giftTaken : {false, true}) {
    for (bool notifications : {false, true}) {
      ProfileValues profile;
      profile.giftTaken = giftTaken;
      profile.notifications = notifications;
      // Of the four combinations only one is due: gift not taken and notifications on.
      EXPECT_EQ(DailyReminderDue(profile), !giftTaken && notifications);
    }
  }
}

}  // namespace
}  // namespace game
