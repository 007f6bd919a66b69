// The save record: `PlayerData` with its per-day `statClass` entries, and their
// conversion to and from the bytes of the save file (one MS-NRBF message).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/DateTime.h"

namespace game {

// A string member may be null in the file; nullopt stands for that.
using SavedString = std::optional<std::string>;

struct statClass {
  double highestBet = 0;
  double highestGain = 0;
  double totalPlayTimeFloat = 0;
  float totalWin = 0;
  float totalLose = 0;
  float totalPush = 0;
  float totalBJ = 0;
  float totalBust = 0;
  SavedString totalTime = "00:00";

  bool operator==(const statClass&) const = default;
};

inline constexpr int kStatArrayLength = 30;

// Members in the order the file carries them. A new record has zeros, false,
// null strings and the zero date, and 30 empty statistics entries.
struct PlayerData {
  bool vibrate = false;
  bool sound = false;
  bool music = false;
  bool giftTaken = false;
  bool rateUs = false;
  bool fastMode = false;
  double chips = 0;
  double exp = 0;
  float level = 0;
  float dayCount = 0;
  std::int32_t currentDeck = 0;
  std::int32_t gameCount = 0;
  std::int32_t currentBg = 0;
  std::int32_t lastDay = 0;
  std::int32_t lastTablePlayed = 0;
  std::int32_t deckCount = 0;
  SavedString character;
  DateTime time;
  double highestBet = 0;
  double highestGain = 0;
  double totalPlayTimeFloat = 0;
  float totalWin = 0;
  float totalLose = 0;
  float totalPush = 0;
  float totalBJ = 0;
  float totalBust = 0;
  SavedString totalTime;
  std::vector<std::optional<statClass>> statArray = std::vector<std::optional<statClass>>(kStatArrayLength);
  SavedString versionControl;
  std::int32_t statDayIndex = 0;
  DateTime statLastday;

  bool operator==(const PlayerData&) const = default;
};

// Calls f(name, member) for every member of the record, in file order. One
// list serves writing, reading and tests.
template <class Data, class F>
void ForEachPlayerDataMember(Data& d, F&& f) {
  f("vibrate", d.vibrate);
  f("sound", d.sound);
  f("music", d.music);
  f("giftTaken", d.giftTaken);
  f("rateUs", d.rateUs);
  f("fastMode", d.fastMode);
  f("chips", d.chips);
  f("exp", d.exp);
  f("level", d.level);
  f("dayCount", d.dayCount);
  f("currentDeck", d.currentDeck);
  f("gameCount", d.gameCount);
  f("currentBg", d.currentBg);
  f("lastDay", d.lastDay);
  f("lastTablePlayed", d.lastTablePlayed);
  f("deckCount", d.deckCount);
  f("character", d.character);
  f("time", d.time);
  f("highestBet", d.highestBet);
  f("highestGain", d.highestGain);
  f("totalPlayTimeFloat", d.totalPlayTimeFloat);
  f("totalWin", d.totalWin);
  f("totalLose", d.totalLose);
  f("totalPush", d.totalPush);
  f("totalBJ", d.totalBJ);
  f("totalBust", d.totalBust);
  f("totalTime", d.totalTime);
  f("statArray", d.statArray);
  f("versionControl", d.versionControl);
  f("statDayIndex", d.statDayIndex);
  f("statLastday", d.statLastday);
}

template <class Stat, class F>
void ForEachStatClassMember(Stat& s, F&& f) {
  f("highestBet", s.highestBet);
  f("highestGain", s.highestGain);
  f("totalPlayTimeFloat", s.totalPlayTimeFloat);
  f("totalWin", s.totalWin);
  f("totalLose", s.totalLose);
  f("totalPush", s.totalPush);
  f("totalBJ", s.totalBJ);
  f("totalBust", s.totalBust);
  f("totalTime", s.totalTime);
}

// The display name of the library the save's classes belong to.
inline constexpr std::string_view kSaveLibraryName =
    "Blackjack, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> PlayerDataToBytes(const PlayerData& data,
                                            std::string_view libraryName = kSaveLibraryName);

struct PlayerDataReadResult {
  std::optional<PlayerData> data;  // empty when the bytes are not a PlayerData record
  std::string error;
  // Members of the file that were passed over: unknown to PlayerData, or of
  // another type than PlayerData gives them. Those keep a new record's value.
  std::vector<std::string> skipped;
  // The PlayerData members among those: `unknown` ones the record does not
  // have, `mistyped` ones of another type or value (by name only); and the
  // `absent` ones the file lacks. Each keeps a new record's value.
  std::vector<std::string> unknown;
  std::vector<std::string> mistyped;
  std::vector<std::string> absent;
  std::size_t trailingBytes = 0;  // bytes after the message's end, ignored

  bool ok() const { return data.has_value(); }
};

// Members are matched by name; members the file lacks keep a new record's value.
PlayerDataReadResult PlayerDataFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace game
