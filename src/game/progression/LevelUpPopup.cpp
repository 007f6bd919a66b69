/*
 * The popup's texts and the bonus are each worked out from profile.level at the time of the call,
 * so they can agree only while the level stays the same between filling and paying.
 */
#include "game/progression/LevelUpPopup.h"

#include "game/localization/LocalizationManager.h"
#include "game/profile/Wallet.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/rules/Levels.h"
#include "game/table/rules/RewardTexts.h"

namespace game {

void FillLevelUpPopup(engine::World& world, const UltimateController& profile, engine::UiImage* avatar,
                      engine::Text* level, engine::Text* chip, engine::Text* chipDouble) {
  if (avatar) avatar->sprite = world.resources.LoadSprite(AvatarSpritePath(profile.character));
  const LevelUpTexts texts = LevelUpPopupTexts(profile.level, LocalizationManager::CurrentCulture());
  if (chip) chip->text = texts.chip;
  if (chipDouble) chipDouble->text = texts.chipDouble;
  if (level) level->text = texts.level;
}

bool PayLevelUp(UltimateController& profile, bool& pending, bool doubled) {
  if (!pending) return false;  // paid once, by a button or at exit
  // Cleared through the caller's reference before the credit, so a second call with the same flag
  // pays nothing.
  pending = false;
  if (doubled)
    Wallet(profile).Credit(LevelUpRewardDoubled(profile.level), ChipFlow::LevelUpVideo);
  else
    Wallet(profile).Credit(LevelUpReward(profile.level), ChipFlow::LevelUpCollected);
  return true;
}

}  // namespace game
