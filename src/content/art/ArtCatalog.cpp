/*
 * Lists the game's pictures as pairs of a resource path and a function that draws the picture.
 * Building the list draws nothing; the work happens when an entry's draw is called. The loops run
 * over the counts and tables the drawing code shares, so the list follows them.
 */
#include "content/art/ArtCatalog.h"

#include "content/art/AvatarArt.h"
#include "content/art/CardArt.h"
#include "content/art/ChipArt.h"
#include "content/art/PlateArt.h"
#include "content/art/ShoeArt.h"
#include "content/art/TableArt.h"
#include "game/resources/ResourcePaths.h"

namespace content::art {

std::vector<ArtEntry> ArtCatalog() {
  std::vector<ArtEntry> entries;
  for (int design = 1; design <= kCardDesigns; ++design) {
    // Suits count from 0 and ranks from 1, as DrawCard takes them. Each design adds 4 × 13 = 52
    // faces, then a back, a shoe and a thumbnail: 55 entries.
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank)
        entries.push_back(
            {game::CardFaceSpritePath(design, rank, suit), [=] { return DrawCard(design, rank, suit); }});
    entries.push_back({game::CardBackSpritePath(design), [=] { return DrawCardBack(design); }});
    entries.push_back({game::ShoeSpritePath(design), [=] { return DrawShoe(design); }});
    entries.push_back({game::DeckThumbnailSpritePath(design), [=] { return DrawDeckThumbnail(design); }});
  }
  for (int value : kChipValues)
    entries.push_back({game::ChipSpritePath(value), [=] { return DrawChip(value); }});
  for (int i = 1; i <= kTableCount; ++i) {
    entries.push_back({game::BackgroundSpritePath(i), [=] { return DrawTableBackground(i); }});
    entries.push_back({game::BackgroundThumbnailSpritePath(i), [=] { return DrawTableThumbnail(i); }});
  }
  for (ButtonPlate plate : kButtonPlates)
    entries.push_back({ButtonPlatePath(plate), [=] { return DrawButtonPlate(plate); }});
  // Although id is a reference, [=] copies the string itself into the closure.
  for (const std::string& id : AvatarIds())
    entries.push_back({game::AvatarSpritePath(id), [=] { return DrawAvatar(id); }});
  entries.push_back({kBannerPath, DrawBannerPlate});
  entries.push_back({kGlowPath, DrawGlow});
  entries.push_back({kSideBetSpotPath, DrawSideBetSpot});
  return entries;
}

}  // namespace content::art
