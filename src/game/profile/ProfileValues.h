// The plain values of the player profile with their initial values, in the
// profile's declaration order and sections. Scene references (the music
// player, the wheel object) are not values and live with the profile component.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/DateTime.h"
#include "game/profile/PlayerData.h"

namespace game {

struct ProfileValues {
  // Reserved per-day statistics; nothing fills or reads them.
  std::vector<std::optional<statClass>> statArray = std::vector<std::optional<statClass>>(kStatArrayLength);

  // Save and Load
  float dayCount = 1;
  DateTime time;
  std::string character = "b1";
  bool vibrate = true;
  bool sound = true;
  bool music = true;
  bool notifications = true;  // never saved: every launch starts with it on
  bool giftTaken = false;
  bool rateUs = true;
  bool fastMode = false;
  std::int32_t gameCount = 0;
  std::int32_t currentBg = 1;
  std::int32_t lastDay = 0;
  std::int32_t lastTablePlayed = 0;
  std::int32_t deckCount = 6;
  double chips = 0;  // the starting balance is set by the scene that holds the profile
  double exp = 0;
  float level = 1;
  std::int32_t currentDeck = 1;

  // In Game Disposals
  std::int32_t chipSortingOrder = 0;
  std::int32_t chipSortingOrderSide = 0;
  std::int32_t tableBet1 = 0;
  std::int32_t tableBet2 = 0;
  std::int32_t tableBet3 = 0;
  std::int32_t tableBet4 = 0;
  std::int32_t spinAdChip = 0;
  double bet = 0;
  double sideBet = 0;
  double insuranceBet = 0;  // chips, as every stake
  float lastLevel = 0;
  float tmpBJCount = 0;
  float tmpGain = 0;
  float tmpLose = 0;
  bool isTableGame = false;
  bool isFirstSession = false;
  bool istouched = false;

  // Statistics
  double highestBet = 0;
  double highestGain = 0;
  double totalPlayTimeFloat = 0;
  float totalWin = 0;
  float totalLose = 0;
  float totalPush = 0;
  float totalBJ = 0;
  float totalBust = 0;
  std::string totalTime = "00:00";

  // Stat Class
  std::string versionControl = "1";
  std::int32_t statDayIndex = 0;
  DateTime statLastday;

  // Others
  float rateTime = 0;
  bool ClosingSignal = false;
  bool RewardRequested = false;

  bool operator==(const ProfileValues&) const = default;
};

}  // namespace game
