// The numbers written into the level-up popup and the out-of-chips popup.
// Localized lines carry "..." where the amount goes; the amount is written in
// the default text of the float type it was computed in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/culture/Culture.h"

namespace game {

// Every "..." in text replaced by number.
std::string ReplaceEllipsis(std::string_view text, std::string_view number);

struct LevelUpTexts {
  std::string level;       // levelUpLevel: "7"
  std::string chip;        // levelUpChip: level * 150, "1050"
  std::string chipDouble;  // levelUpChipDouble: level * 300, "2100"
};
LevelUpTexts LevelUpPopupTexts(float level, const platform::Culture& culture);

struct OutOfChipsTexts {
  std::string textCont;  // chipFinishPopUpTextCont: the rewarded video's line
  std::string leave;     // chipFinishPopUpLeave: the other way out
};

// Quick play: "watchAndWin" with level * 150 and "continueWith" with level * 50.
OutOfChipsTexts QuickPlayOutOfChipsTexts(std::string_view watchAndWin, std::string_view continueWith,
                                         float level, const platform::Culture& culture);

// A themed table: "watchAndWin" with what tops the free chips up to the
// smallest stake, and "continueWithOtherTables" as it is.
OutOfChipsTexts ThemedOutOfChipsTexts(std::string_view watchAndWin, std::string_view continueWithOtherTables,
                                      std::int32_t tableBet1, double freeChips,
                                      const platform::Culture& culture);

// What a video at a themed table adds: the free chips become exactly tableBet1.
double ThemedTopUp(std::int32_t tableBet1, double freeChips);

}  // namespace game
