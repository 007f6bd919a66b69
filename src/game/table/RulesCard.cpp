#include "game/table/RulesCard.h"

#include <string>

#include "game/profile/UltimateController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/TableRules.h"

namespace game {

namespace {

engine::GameObject* CardOf(const engine::GameObject* holder) {
  return holder ? holder->Find("Root") : nullptr;
}

}  // namespace

void RulesCard::Open() {
  auto* profile = UltimateController::Instance();
  if (body && profile) {
    std::string text;
    for (const std::string& line : TableRules(profile->deckCount)) {
      // A little air between two rules.
      if (!text.empty()) text += "\n<size=12> </size>\n";
      text += "\u2022  " + line;
    }
    body->text = text;
  }
  // Drawn last: over the table's other popups, the options panel included.
  gameObject()->SetAsLastSibling();
  PlayState(gameObject(), "Come");
}

void RulesCard::Close() {
  if (auto* card = CardOf(gameObject())) card->SetActive(false);
}

bool RulesCard::IsOpen() const {
  auto* card = CardOf(gameObject());
  return card && card->activeInHierarchy();
}

}  // namespace game
