/*
 * Plain string building: each function joins a fixed prefix and its argument, touching no file and
 * keeping no state.
 */
#include "game/resources/ResourcePaths.h"

namespace game {

std::string ChipSpritePath(std::int32_t value) { return "Textures/chips/" + std::to_string(value); }

std::string CardFaceSpritePath(int design, int rank, int suit) {
  static const char* const kSuits[] = {"spades", "clubs", "hearts", "diamonds"};
  // The mask keeps the index inside the table: suit 5 reads entry 1, clubs. Design 2, rank 1, suit
  // 2 gives "Textures/Cards/Deck2/hearts_1".
  return "Textures/Cards/Deck" + std::to_string(design) + "/" + kSuits[suit & 3] + "_" + std::to_string(rank);
}

std::string CardBackSpritePath(int design) { return "Textures/Cards/cardback" + std::to_string(design); }

// A template, not a picture: it takes the same design number as the card back sprite but lives
// under Prefabs.
std::string CardBackPrefabPath(int design) { return "Prefabs/CardBack" + std::to_string(design); }

std::string ShoeSpritePath(int design) {
  return "Textures/DealingShoes/DealingShoe" + std::to_string(design);
}

std::string DeckThumbnailSpritePath(int design) { return "Textures/Settings/Deck" + std::to_string(design); }

std::string BackgroundSpritePath(std::int32_t index) {
  return "Textures/InPlay/BackGrounds/Bg" + std::to_string(index);
}

std::string BackgroundThumbnailSpritePath(std::int32_t index) {
  return "Textures/InPlay/BackGrounds/BgThumb" + std::to_string(index);
}

// The view is copied into a string so that + can join it to the prefix.
std::string AvatarSpritePath(std::string_view id) { return "Textures/Avatar/" + std::string(id); }

}  // namespace game
