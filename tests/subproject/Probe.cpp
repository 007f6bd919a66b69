// Compiled by the outer project: the game's headers are reachable from there.
#include "content/Content.h"
#include "engine/World.h"
#include "game/profile/UltimateController.h"

void Probe(engine::World& world) { content::RegisterContent(world); }
