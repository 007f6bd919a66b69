// The table's rules card, and the small button at the top of the table that
// opens it. The back key and the card's own button close it.
#pragma once

#include "engine/World.h"
#include "game/table/RulesCard.h"
#include "game/widgets/BackKeyStack.h"

namespace content::table {

// Builds the card hidden on the table's interface root `canvas`, with its
// button, and lets `keys` close it.
game::RulesCard* BuildRulesCard(engine::World& world, engine::GameObject* canvas, game::BackKeyStack& keys);

// Opens the rules card of the table whose interface root is `canvas`: the one
// call any control of the table makes to show the rules (the options panel's
// button too). Logged and nothing more when the table has no card.
void OpenRulesCard(engine::GameObject* canvas);

}  // namespace content::table
