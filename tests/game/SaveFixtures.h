// The save fixtures' expected values ("NAME.expected.txt": name=value lines
// and # notes) and the values they all share.
#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "game/profile/ProfileValues.h"
#include "platform/NrbfBytes.h"

namespace save_test {

// Holds what one fixture's notes promise. Values stay as the text found in the file, so whoever
// compares them has to convert or format to match.
struct Expected {
  std::vector<std::pair<std::string, std::string>> values;  // in file order
  std::vector<std::string> absent;                          // members the file lacks
  std::vector<std::string> skipped;                         // members PlayerData does not have
};

// Sorts each line by its start. The two marked notes are tested before the general rule that drops
// lines starting with #, or they would be lost as plain notes. A file that cannot be opened gives
// an empty result, not an error.
inline Expected ReadExpected(const std::string& fixture) {
  Expected e;
  std::ifstream in(std::string(BLACKJACK_FIXTURES_DIR) + "/savefiles/" + fixture + ".expected.txt");
  const std::string absent = "# absent from the file: ";
  const std::string skipped = "# skipped, not a PlayerData member: ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(absent, 0) == 0) {
      e.absent.push_back(line.substr(absent.size()));
    } else if (line.rfind(skipped, 0) == 0) {
      // Keeps only the name up to the next space, so a remark may follow it: "foo (old)" gives
      // "foo". Without a space the count is merely too large and substr takes the rest.
      e.skipped.push_back(line.substr(skipped.size(), line.find(' ', skipped.size()) - skipped.size()));
    } else if (!line.empty() && line[0] != '#') {
      const auto eq = line.find('=');
      // Splits at the first equals sign, so a value may contain more of them: "a=b=c" gives "a"
      // and "b=c".
      e.values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
  }
  return e;
}

inline const std::string kFixtureLibrary =
    "SaveRecords, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The profile whose save is full.dat.
inline game::ProfileValues FullFixtureProfile() {
  game::ProfileValues p;
  p.vibrate = true;
  p.sound = false;
  p.music = true;
  p.giftTaken = false;
  p.rateUs = true;
  p.fastMode = true;
  p.chips = 1234567.25;
  p.exp = 202000;
  p.level = 101;
  p.dayCount = 7;
  p.currentDeck = 3;
  p.gameCount = 0;
  p.currentBg = 6;
  p.lastDay = 0;
  p.lastTablePlayed = 4;
  p.deckCount = 8;
  p.character = "g3";
  p.time = {639335304000000000, game::DateTimeKind::Local};
  p.highestBet = 50000;
  p.highestGain = 75000;
  // Agrees with totalTime below, read as days, hours, minutes and seconds: 86400 + 7200 + 180 + 4
  // = 93784.
  p.totalPlayTimeFloat = 93784;
  p.totalWin = 1234;
  p.totalLose = 999;
  p.totalPush = 12;
  p.totalBJ = 55;
  p.totalBust = 321;
  p.totalTime = "01:02:03:04";
  p.versionControl = "1";
  p.statDayIndex = 0;
  p.statLastday = {639317106000000000, game::DateTimeKind::Local};
  return p;
}

}  // namespace save_test
