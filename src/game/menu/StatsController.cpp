/*
 * Shows the profile's figures and takes the avatar from the strip. Start writes the figures once
 * through Stats, which must be called again to show later changes, while Update keeps polling the
 * strip and stores the avatar it points to. Stats also writes to the profile: it caps the two
 * highest amounts.
 */
#include "game/menu/StatsController.h"

#include <string>

#include "engine/Log.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/rules/SettingsChoices.h"
#include "game/menu/rules/StatsTexts.h"
#include "game/profile/UltimateController.h"
#include "game/widgets/SceneRefs.h"

namespace game {
namespace {

void Write(const StatsController::TextRef& text, const std::string& value) {
  if (auto* t = text.get()) t->text = value;
}

}  // namespace

StatsController::StatsController() { Expose("MainMenu", &StatsController::MainMenu); }

void StatsController::Start() {
  // An unknown avatar is only logged here; the stored name stays until Update gets a choice from
  // the strip.
  if (const auto* profile = UltimateController::Instance(); profile && !AvatarItem(profile->character))
    engine::LogError("stats: the avatar \"" + profile->character +
                     "\" is none of the twelve; the strip opens on the first");
  Stats();
}

void StatsController::Formatter(engine::Text* text, double num) {
  // The game:: prefix is needed: inside the class the plain name finds this member and hides the
  // namespace's function.
  if (text) text->text = game::Formatter(num, LocalizationManager::CurrentCulture());
}

void StatsController::Stats() {
  auto* profile = UltimateController::Instance();
  if (!profile) return;
  const auto& culture = LocalizationManager::CurrentCulture();
  Write(time, PlayTimeText(profile->totalTime));
  Write(win, CountText(profile->totalWin, culture));
  Write(lose, CountText(profile->totalLose, culture));
  Write(push, CountText(profile->totalPush, culture));
  Write(bj, CountText(profile->totalBJ, culture));
  Write(bust, CountText(profile->totalBust, culture));
  // The pairs hold pointers, so the cap below changes the profile's own values and not copies.
  for (auto [text, value] :
       {std::pair{&bet, &profile->highestBet}, std::pair{&gain, &profile->highestGain}}) {
    if (*value >= kHighestAmount) *value = kHighestAmount;
    Write(*text, HighestAmountText(*value, culture));
  }
}

void StatsController::Update() {
  auto* profile = UltimateController::Instance();
  if (!profile) return;
  std::array<float, kAvatarIds.size()> alphas;
  for (std::size_t i = 0; i < slidersProfiles.size(); ++i) {
    const engine::GameObject* item = slidersProfiles[i].get();
    // The overlay is child 2, so at least three children are needed before it is fetched; a
    // missing overlay is entered as opaque.
    const auto* overlay =
        item && item->childCount() > 2 ? item->GetChild(2)->GetComponent<engine::UiImage>() : nullptr;
    alphas[i] = overlay ? overlay->color.a : 1.0f;
  }
  // Compared first, so the string is not assigned again while the same avatar stays chosen.
  if (auto avatar = AvatarChoice(alphas); avatar && profile->character != *avatar)
    profile->character = std::string(*avatar);
}

// The reverse of MenuController::OpenStats.
void StatsController::MainMenu() {
  if (auto* c = canvas.get()) c->SetActive(true);
  if (auto* s = canvasStats.get()) s->SetActive(false);
}

void StatsController::OnCloned(const engine::CloneMap& map) {
  ForEachSceneRef(RemapRefs{map});
}

}  // namespace game
