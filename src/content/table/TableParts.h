// The pieces the table scene is built from; each fills in the controller's
// fields for what it creates.
#pragma once

#include <memory>

#include "engine/Animator.h"
#include "engine/World.h"
#include "game/table/GamePlayController.h"

namespace content::table {

// The 4 x 52 inactive card designs (CardArray_v1..v4) and the card back
// templates (game::CardBackPrefabPath), all with the one card controller.
void BuildCardDesigns(engine::World& world, game::GamePlayController& gpc,
                      const std::shared_ptr<engine::AnimatorController>& cards);
void RegisterCardBackPrefabs(engine::World& world, const std::shared_ptr<engine::AnimatorController>& cards);

// The felt, the shoe, the bet spots, glows, stake piles and the rack.
void BuildTableWorld(engine::World& world, game::GamePlayController& gpc);

// The interface over the table: balance, buttons, labels, banners, popups.
void BuildTableHud(engine::World& world, game::GamePlayController& gpc);

// The keys and the right mouse button, over what the two above built.
void BindTableKeys(engine::World& world, game::GamePlayController& gpc);

// The strategy hint's button and plate, over the table's canvas.
void BuildStrategyHint(engine::World& world, game::GamePlayController& gpc);

// The strategy coach: the action buttons through it, its question, its row
// in the options panel and the session panel (after the hud and the hint).
void BuildStrategyCoach(engine::World& world, game::GamePlayController& gpc);

// The rewarded videos of the level-up and out-of-chips popups (TableVideos.cpp).
void BindTableVideos(engine::World& world, game::GamePlayController& gpc);

}  // namespace content::table
