/*
 * Fills reward amounts into the popups' texts. The reward functions work out each amount,
 * ChipsText writes it for the culture, and ReplaceEllipsis puts it into the localized line.
 * Nothing is stored between calls.
 */
#include "game/table/rules/RewardTexts.h"

#include "game/table/rules/ChipsText.h"
#include "game/table/rules/Levels.h"

namespace game {

// Copies the stretches between marks and puts the number in place of each mark. A text without a
// mark comes back unchanged, and "...." becomes the number followed by one dot.
std::string ReplaceEllipsis(std::string_view text, std::string_view number) {
  constexpr std::string_view kMark = "...";
  std::string out;
  out.reserve(text.size() + number.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(kMark); at != std::string_view::npos; at = text.find(kMark, from)) {
    out.append(text.substr(from, at - from));
    out.append(number);
    // The search resumes after the mark in the source text, so the inserted number is never
    // searched.
    from = at + kMark.size();
  }
  out.append(text.substr(from));
  return out;
}

LevelUpTexts LevelUpPopupTexts(float level, const platform::Culture& culture) {
  return LevelUpTexts{culture.DefaultText(level), ChipsText(LevelUpReward(level), culture),
                      ChipsText(LevelUpRewardDoubled(level), culture)};
}

OutOfChipsTexts QuickPlayOutOfChipsTexts(std::string_view watchAndWin, std::string_view continueWith,
                                         float level, const platform::Culture& culture) {
  return OutOfChipsTexts{ReplaceEllipsis(watchAndWin, ChipsText(OutOfChipsVideoReward(level), culture)),
                         ReplaceEllipsis(continueWith, ChipsText(OutOfChipsLeaveReward(level), culture))};
}

OutOfChipsTexts ThemedOutOfChipsTexts(std::string_view watchAndWin, std::string_view continueWithOtherTables,
                                      std::int32_t tableBet1, double freeChips,
                                      const platform::Culture& culture) {
  return OutOfChipsTexts{ReplaceEllipsis(watchAndWin, ChipsText(ThemedTopUp(tableBet1, freeChips), culture)),
                         std::string(continueWithOtherTables)};
}

// A smallest stake of 500 with 120 free chips gives 380; the result is negative if the free chips
// exceed the stake.
double ThemedTopUp(std::int32_t tableBet1, double freeChips) {
  return static_cast<double>(tableBet1) - freeChips;
}

}  // namespace game
