/*
 * Finds which item of a settings strip is chosen from the overlay alphas or reds handed in, each
 * function scanning its array once against a threshold.
 */
#include "game/menu/rules/SettingsChoices.h"

namespace game {

std::optional<std::int32_t> DesignChoice(const std::array<float, kCardDesignCount>& overlayAlphas) {
  std::optional<std::int32_t> chosen;
  // The scan does not stop at a match: alphas 0.9, 0.2, 0.3, 0.9 end on design 3, k being 2.
  for (std::size_t k = 0; k < overlayAlphas.size(); ++k)
    if (overlayAlphas[k] < kChosenOverlayAlpha) chosen = std::int32_t(k + 1);
  return chosen;
}

std::optional<std::int32_t> DeckCountChoice(const std::array<float, kDeckCounts.size()>& firstCardReds) {
  std::optional<std::int32_t> chosen;
  for (std::size_t i = 0; i < firstCardReds.size(); ++i)
    if (firstCardReds[i] > kChosenRed) chosen = kDeckCounts[i];
  return chosen;
}

std::optional<std::string_view> AvatarChoice(const std::array<float, kAvatarIds.size()>& overlayAlphas) {
  std::optional<std::string_view> chosen;
  for (std::size_t i = 0; i < overlayAlphas.size(); ++i)
    if (overlayAlphas[i] < kChosenOverlayAlpha) chosen = kAvatarIds[i];
  return chosen;
}

}  // namespace game
