/*
 * Puts the blackjack table together and lists the pictures to be made ahead of it. The build
 * registers the drawn art first, then creates one GamePlayController and hands it to the builders
 * in turn. They share state through that controller: earlier ones fill its fields and later ones
 * read them, so the order of the calls matters.
 */
#include "content/table/TableScene.h"

#include "content/art/AvatarArt.h"
#include "content/art/CardArt.h"
#include "content/art/ChipArt.h"
#include "content/art/PlateArt.h"
#include "content/art/ShoeArt.h"
#include "content/art/TableArt.h"
#include "content/kit/UiArt.h"
#include "content/shared/Profile.h"
#include "content/table/CardClips.h"
#include "content/table/PauseArt.h"
#include "content/table/TableAmbience.h"
#include "content/table/TableParts.h"
#include "content/table/TableSprites.h"
#include "engine/Log.h"
#include "game/resources/ResourcePaths.h"

namespace content {

namespace table {

std::vector<std::string> TableSceneAssets() {
  std::vector<std::string> paths;
  for (int d = 1; d <= art::kCardDesigns; ++d) {
    // Suits count from 0 but ranks from 1; with the back and the shoe, a design adds 4 x 13 + 2 =
    // 54 paths.
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) paths.push_back(game::CardFaceSpritePath(d, rank, suit));
    paths.push_back(game::CardBackSpritePath(d));
    paths.push_back(game::ShoeSpritePath(d));
  }
  for (int v : art::kChipValues) paths.push_back(game::ChipSpritePath(v));
  for (int i = 1; i <= art::kTableCount; ++i) paths.push_back(game::BackgroundSpritePath(i));
  for (int i = 1; i <= art::kTableCount; ++i) paths.push_back(game::BackgroundThumbnailSpritePath(i));
  for (const std::string& p : PauseArtPaths()) paths.push_back(p);
  for (art::ButtonPlate p : art::kButtonPlates) paths.push_back(art::ButtonPlatePath(p));
  for (const std::string& id : art::AvatarIds()) paths.push_back(game::AvatarSpritePath(id));
  for (const char* p : {art::kBannerPath, art::kGlowPath, art::kSideBetSpotPath, kCardShadowPath,
                        kCardEdgePath, kChipRingPath, kBetRingPath, kHandMarkPath})
    paths.push_back(p);
  for (const std::string& p : kit::UiArtPaths()) paths.push_back(p);
  return paths;
}

}  // namespace table

engine::SceneDefinition TableSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Table";
  def.assets = table::TableSceneAssets;
  def.build = [](engine::World& world) {
    kit::RegisterUiArt(world.resources);
    table::RegisterPauseArt(world.resources);
    // Must come before BuildTableWorld, which loads the ring and hand mark sprites by the paths
    // registered here.
    table::RegisterTableResources(world.resources);
    AddProfile(world);
    AddSceneCompanions(world, true);
    auto* owner = world.CreateObject("GamePlayController");
    auto* gpc = owner->AddComponent<game::GamePlayController>();
    auto cards = table::MakeCardController();
    table::BuildTableWorld(world, *gpc);
    table::BuildCardDesigns(world, *gpc, cards);
    table::RegisterCardBackPrefabs(world, cards);
    table::BuildTableHud(world, *gpc);
    table::BuildStrategyHint(world, *gpc);
    table::BuildStrategyCoach(world, *gpc);
    // Runs after the hint and the coach, which it finds by type in the world, and after the rack
    // is in gpc.chips. Called earlier, it would skip their keys without an error.
    table::BindTableKeys(world, *gpc);
    table::AddTableAmbience(world, *gpc);
    table::BindTableVideos(world, *gpc);
    engine::LogInfo("table scene built");
  };
  return def;
}

}  // namespace content
