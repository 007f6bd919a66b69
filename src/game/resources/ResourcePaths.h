// The resource path of every picture and template that both the art (which
// registers it) and the game (which loads it) name. Each path is built here
// and nowhere else, so the two sides cannot drift apart.
//
//   Textures/chips/<value>                              chip of that denomination
//   Textures/Cards/Deck<design>/<suit>_<rank>           card face; suit spades, clubs, hearts, diamonds
//   Textures/Cards/cardback<design>                     card back (also the shuffle banner's)
//   Prefabs/CardBack<design>                            the dealt hole card's template
//   Textures/DealingShoes/DealingShoe<design>           the shoe of a card design
//   Textures/Settings/Deck<design>                      a card design's picture in the settings
//   Textures/InPlay/BackGrounds/Bg<index>, BgThumb<index>  table felt and its small copy
//   Textures/Avatar/<id>                                player avatar, id "b1".."b6", "g1".."g6"
//
// design is the card design 1..4, rank 1 (ace) .. 13 (king), suit 0..3 as
// above, index the background number 1..6. Numbers are written in plain
// decimal; nothing is checked here (an unknown path is logged where it loads).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

std::string ChipSpritePath(std::int32_t value);
std::string CardFaceSpritePath(int design, int rank, int suit);
std::string CardBackSpritePath(int design);
std::string CardBackPrefabPath(int design);
std::string ShoeSpritePath(int design);
std::string DeckThumbnailSpritePath(int design);
std::string BackgroundSpritePath(std::int32_t index);
std::string BackgroundThumbnailSpritePath(std::int32_t index);
std::string AvatarSpritePath(std::string_view id);

}  // namespace game
