// The paths are the contract between the art that registers a picture and
// the game code that loads it: both build them with these functions.
#include <gtest/gtest.h>

#include <string>

#include "game/resources/ResourcePaths.h"

namespace {

TEST(ResourcePathsTest, EachPathHasItsFolderAndPlainNumbers) {
  struct Case {
    std::string built, wanted;
  };
  const Case cases[] = {
      {game::ChipSpritePath(1000000), "Textures/chips/1000000"},
      {game::CardFaceSpritePath(2, 12, 2), "Textures/Cards/Deck2/hearts_12"},
      {game::CardFaceSpritePath(3, 1, 1), "Textures/Cards/Deck3/clubs_1"},
      {game::CardBackSpritePath(4), "Textures/Cards/cardback4"},
      {game::CardBackPrefabPath(2), "Prefabs/CardBack2"},
      {game::ShoeSpritePath(3), "Textures/DealingShoes/DealingShoe3"},
      {game::DeckThumbnailSpritePath(1), "Textures/Settings/Deck1"},
      {game::BackgroundSpritePath(6), "Textures/InPlay/BackGrounds/Bg6"},
      {game::BackgroundThumbnailSpritePath(2), "Textures/InPlay/BackGrounds/BgThumb2"},
      {game::AvatarSpritePath("g5"), "Textures/Avatar/g5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.wanted);
}

}  // namespace
