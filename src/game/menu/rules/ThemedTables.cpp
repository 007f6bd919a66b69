/*
 * Looks up a themed table by background or by number, and a strip position by the table last
 * played.
 */
#include "game/menu/rules/ThemedTables.h"

namespace game {

const ThemedTable* TableOfTheme(std::int32_t theme) {
  for (const ThemedTable& t : kThemedTables)
    if (t.theme == theme) return &t;
  return nullptr;
}

const ThemedTable* TableNumbered(std::int32_t tableNumber) {
  if (tableNumber < 1 || tableNumber > std::int32_t(kThemedTables.size())) return nullptr;
  // Indexing relies on the rows standing in tableNumber order: number 3 is read from index 2.
  return &kThemedTables[std::size_t(tableNumber - 1)];
}

std::optional<float> OpeningPositionOf(std::int32_t lastTablePlayed) {
  static constexpr float kPositions[] = {748.0f, 448.0f, 148.0f, -148.0f, -448.0f, -748.0f};
  if (lastTablePlayed < 1 || lastTablePlayed > 6) return std::nullopt;
  return kPositions[lastTablePlayed - 1];
}

}  // namespace game
