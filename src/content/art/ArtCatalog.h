// Every picture the game's art provides, by resource path, with the function
// that draws it. The game rasterizes these at start-up (on worker threads:
// every draw function is safe to call from several threads at once). The
// paths the game loads too are built by game/resources/ResourcePaths.h; the
// interface plates' by PlateArt.h.
//
//   Textures/Cards/Deck<1..4>/<spades|clubs|hearts|diamonds>_<1..13>  card faces
//   Textures/Cards/cardback<1..4>              card backs (also the shuffle banner's)
//   Textures/DealingShoes/DealingShoe<1..4>    the shoe of each card design
//   Textures/Settings/Deck<1..4>               card-design pictures of the settings
//   Textures/chips/<value>                     the 14 chip denominations
//   Textures/InPlay/BackGrounds/Bg<1..6>       table felts; BgThumb<1..6> small copies
//   Textures/InPlay/SideBetSpot, Glow, Banner  side-bet spot, bet glow, outcome plate
//   Textures/UI/Buttons/<Hit|Stand|Double|Split|Surrender|Deal>  button plates
//   Textures/Avatar/<b1..b6|g1..g6>            player avatars
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace content::art {

struct ArtEntry {
  std::string path;  // resource path, e.g. "Textures/chips/500"
  std::function<engine::Image()> draw;
};

std::vector<ArtEntry> ArtCatalog();

}  // namespace content::art
