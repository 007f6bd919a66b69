// The whole art catalog: every resource the game loads is there once, draws
// at its size, is visible, and draws the same on several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/art/ArtCatalog.h"
#include "content/art/AvatarArt.h"
#include "content/art/CardArt.h"
#include "content/art/ChipArt.h"
#include "content/art/ContactSheet.h"
#include "content/art/PlateArt.h"
#include "content/art/ShoeArt.h"
#include "content/art/TableArt.h"
#include "game/resources/ResourcePaths.h"

namespace content::art {
namespace {

// Searching backwards from position 0 can match only at the very start, so a miss doesn't scan the
// rest of the string. An empty prefix matches every path.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

struct Size {
  int w, h;
};

// The size every family of resources is drawn at.
Size ExpectedSize(const std::string& path) {
  // The first matching prefix wins, so a longer prefix must stand before a shorter one that it
  // begins with. "Textures/InPlay/BackGrounds/BgThumb2" also starts with ".../Bg"; with those two
  // rows swapped, a thumbnail would be expected at the full table size. The same holds for
  // "Buttons/Deal" and "Buttons/".
  const struct {
    const char* prefix;
    Size size;
  } kSizes[] = {
      {"Textures/Cards/Deck", {kCardWidth, kCardHeight}},
      {"Textures/Cards/cardback", {kCardWidth, kCardHeight}},
      {"Textures/chips/", {kChipSize, kChipSize}},
      {"Textures/InPlay/BackGrounds/BgThumb", {kTableThumbWidth, kTableThumbHeight}},
      {"Textures/InPlay/BackGrounds/Bg", {kTableWidth, kTableHeight}},
      {"Textures/DealingShoes/", {kShoeWidth, kShoeHeight}},
      {"Textures/Avatar/", {kAvatarSize, kAvatarSize}},
      {"Textures/Settings/Deck", {kDeckThumbWidth, kDeckThumbHeight}},
      {"Textures/UI/Buttons/Deal", {kDealPlateWidth, kDealPlateHeight}},
      {"Textures/UI/Buttons/", {kActionPlateWidth, kActionPlateHeight}},
      {kBannerPath, {kBannerWidth, kBannerHeight}},
      {kGlowPath, {kGlowSize, kGlowSize}},
      {kSideBetSpotPath, {kSideBetSpotSize, kSideBetSpotSize}},
  };
  for (const auto& s : kSizes)
    if (StartsWith(path, s.prefix)) return s.size;
  // No picture can have this size, so a path outside the table fails the size check instead of
  // passing unmeasured.
  return {-1, -1};
}

double MaxWidth(const std::vector<SheetItem>& items) {
  // Starting at 1 keeps the result above zero, also for an empty list, because WriteSheets divides
  // by it.
  double w = 1;
  for (const SheetItem& item : items) w = std::max(w, double(item.image->width));
  return w;
}

// Contact sheets for looking at the art: BLACKJACK_ART_SHEET=<folder> writes one
// PNG per resource folder, and BLACKJACK_ART_ZOOM="path1,path2" a closer look
// at a few pictures.
void WriteSheets(const std::vector<ArtEntry>& entries, const std::vector<engine::Image>& images,
                 const std::string& dir) {
  // The items point into images, so that vector must not be resized while the groups are in use.
  // entries and images are matched by index.
  std::map<std::string, std::vector<SheetItem>> groups;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& p = entries[i].path;
    const size_t slash = p.rfind('/');
    // "Textures/chips/50" goes into group "Textures/chips" with "50" as its text. A path without a
    // slash would make npos + 1 wrap to 0 and serve whole as both folder and text.
    groups[p.substr(0, slash)].push_back({p.substr(slash + 1), &images[i]});
  }
  for (auto& [folder, items] : groups) {
    std::string name = folder;
    // With its slashes replaced, the folder name becomes a plain file name: "Textures/chips" is
    // written as Textures_chips.png directly in dir, with no subfolders needed.
    std::replace(name.begin(), name.end(), '/', '_');
    // The factor brings the widest picture of the group down to 300 pixels and is capped at 1, so
    // small pictures are not enlarged: a widest picture of 600 gives 0.5, one of 150 gives 1.
    EXPECT_TRUE(
        WritePng(ContactSheet(items, 13, std::min(1.0, 300.0 / MaxWidth(items))), dir + "/" + name + ".png"));
  }
  if (const char* zoom = std::getenv("BLACKJACK_ART_ZOOM")) {
    std::vector<SheetItem> items;
    // The added comma ends the last path too, so the loop needs no special case for it: "a,b"
    // becomes "a,b," and yields "a" and "b".
    const std::string list = std::string(zoom) + ",";
    for (size_t start = 0, comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1) {
      for (size_t i = 0; i < entries.size(); ++i) {
        // Only an exact match counts. Blanks around a comma are not trimmed, and an unknown path
        // is passed over without a failure; if none match, no zoom sheet is written.
        if (entries[i].path == list.substr(start, comma - start))
          items.push_back({entries[i].path, &images[i]});
      }
    }
    if (!items.empty()) {
      EXPECT_TRUE(
          WritePng(ContactSheet(items, 4, std::min(2.0, 1100.0 / MaxWidth(items))), dir + "/zoom.png"));
    }
  }
}

class ArtCatalogTest : public ::testing::Test {
 protected:
  // Runs once before the first test, so the catalog is drawn a single time and shared. The tests
  // must only read both vectors, since a change would carry over into the tests that follow.
  static void SetUpTestSuite() {
    entries_ = new std::vector<ArtEntry>(ArtCatalog());
    images_ = new std::vector<engine::Image>();
    // Drawing in catalog order keeps (*images_)[i] the picture of (*entries_)[i], which the tests
    // rely on.
    for (const ArtEntry& e : *entries_) images_->push_back(e.draw());
  }
  static void TearDownTestSuite() {
    delete entries_;
    delete images_;
  }
  // Returns a reference into the shared images, good until the suite is torn down. A missing path
  // is recorded as a failure but doesn't stop the caller; it gets a static default image, so the
  // reference stays valid even then.
  static const engine::Image& ImageOf(const std::string& path) {
    for (size_t i = 0; i < entries_->size(); ++i)
      if ((*entries_)[i].path == path) return (*images_)[i];
    static const engine::Image kNone;
    ADD_FAILURE() << "no " << path;
    return kNone;
  }
  static std::vector<ArtEntry>* entries_;
  static std::vector<engine::Image>* images_;
};
std::vector<ArtEntry>* ArtCatalogTest::entries_ = nullptr;
std::vector<engine::Image>* ArtCatalogTest::images_ = nullptr;

TEST_F(ArtCatalogTest, HoldsEveryResourceTheGameLoadsOnce) {
  std::set<std::string> paths;
  // insert reports false in second when the path is already in the set, which is how a duplicate
  // is noticed.
  for (const ArtEntry& e : *entries_) EXPECT_TRUE(paths.insert(e.path).second) << "twice: " << e.path;

  // The list comes to 248 paths: 14 chips, 4 designs of 52 faces plus a back and a shoe (216), 6
  // backgrounds and 12 avatars. It is a minimum, as further catalog entries do not fail the test.
  std::vector<std::string> wanted;
  for (int v : {5, 10, 50, 100, 500, 1000, 2000, 5000, 10000, 50000, 100000, 250000, 500000, 1000000})
    wanted.push_back("Textures/chips/" + std::to_string(v));
  for (int d = 1; d <= 4; ++d) {
    wanted.push_back("Textures/Cards/cardback" + std::to_string(d));
    wanted.push_back("Textures/DealingShoes/DealingShoe" + std::to_string(d));
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) wanted.push_back(game::CardFaceSpritePath(d, rank, suit));
  }
  for (int i = 1; i <= 6; ++i) wanted.push_back("Textures/InPlay/BackGrounds/Bg" + std::to_string(i));
  for (const char* id : {"b1", "g1", "b2", "g2", "b3", "g3", "b4", "g4", "b5", "g5", "b6", "g6"})
    wanted.push_back(std::string("Textures/Avatar/") + id);
  for (const std::string& p : wanted) EXPECT_EQ(paths.count(p), 1u) << "missing: " << p;
  // The card paths above come from CardFaceSpritePath itself, so a change in its format need not
  // show there. These literals pin it at both ends of its ranges: design 1, rank 1, suit 0 and
  // design 4, rank 13, suit 3.
  EXPECT_EQ(game::CardFaceSpritePath(1, 1, 0), "Textures/Cards/Deck1/spades_1");
  EXPECT_EQ(game::CardFaceSpritePath(4, 13, 3), "Textures/Cards/Deck4/diamonds_13");
}

TEST_F(ArtCatalogTest, EveryPictureHasItsSizeAndSomethingVisible) {
  for (size_t i = 0; i < entries_->size(); ++i) {
    const std::string& path = (*entries_)[i].path;
    const engine::Image& img = (*images_)[i];
    const Size want = ExpectedSize(path);
    // The size checks are ASSERTs, so the first wrong picture ends the test before its pixels are
    // counted.
    ASSERT_EQ(img.width, want.w) << path;
    ASSERT_EQ(img.height, want.h) << path;
    ASSERT_EQ(img.pixels.size(), size_t(img.width) * size_t(img.height)) << path;
    size_t visible = 0;
    bool premultiplied = true;
    for (std::uint32_t p : img.pixels) {
      const std::uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (a > 0) ++visible;
      // In premultiplied colour no channel may exceed alpha: 0x80800000 passes, while 0x80FF0000
      // has red 255 over alpha 128 and fails.
      if (r > a || g > a || b > a) premultiplied = false;
    }
    // Any alpha above 0 counts as visible, and more than a tenth of the pixels must have it.
    EXPECT_GT(visible, img.pixels.size() / 10) << path << " is (nearly) transparent";
    EXPECT_TRUE(premultiplied) << path << " has colour brighter than its alpha";
  }
}

TEST_F(ArtCatalogTest, PicturesOfDifferentThingsDiffer) {
  // Two entries drawing the same picture means a mix-up of designs, ranks,
  // suits or values.
  std::map<std::vector<std::uint32_t>, std::string> seen;
  for (size_t i = 0; i < entries_->size(); ++i) {
    // When the pixels are already a key, emplace leaves the map unchanged and returns the earlier
    // entry, so the message can name both paths. The key holds no width or height, only the pixel
    // sequence.
    auto [it, fresh] = seen.emplace((*images_)[i].pixels, (*entries_)[i].path);
    EXPECT_TRUE(fresh) << (*entries_)[i].path << " looks exactly like " << it->second;
  }
}

TEST_F(ArtCatalogTest, SpritesHaveTransparentCornersAndBackgroundsNone) {
  auto alpha = [](const engine::Image& img, int x, int y) {
    return img.pixels[size_t(y) * img.width + x] >> 24;
  };
  for (const std::string& path :
       {game::CardFaceSpritePath(1, 1, 0), game::CardFaceSpritePath(4, 12, 2), game::CardBackSpritePath(3),
        game::ChipSpritePath(5), game::ChipSpritePath(1000000), game::AvatarSpritePath("g3"),
        game::BackgroundThumbnailSpritePath(2)}) {
    const engine::Image& img = ImageOf(path);
    ASSERT_FALSE(img.empty()) << path;
    EXPECT_EQ(alpha(img, 0, 0), 0u) << path;
    EXPECT_EQ(alpha(img, img.width - 1, img.height - 1), 0u) << path;
    EXPECT_EQ(alpha(img, img.width / 2, img.height / 2), 255u) << path;
  }
  for (int i = 1; i <= kTableCount; ++i) {
    const engine::Image& img = ImageOf(game::BackgroundSpritePath(i));
    ASSERT_FALSE(img.empty());
    EXPECT_TRUE(
        std::all_of(img.pixels.begin(), img.pixels.end(), [](std::uint32_t p) { return (p >> 24) == 255; }))
        << "background " << i << " lets something through";
  }
}

TEST_F(ArtCatalogTest, DrawsTheSameOnManyThreadsAtOnce) {
  const std::vector<ArtEntry>& entries = *entries_;
  // Sized before the threads start, so each worker writes to an element of its own and the vector
  // never reallocates under them.
  std::vector<engine::Image> parallel(entries.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 6; ++t) {
    workers.emplace_back([&] {
      // fetch_add hands every index to exactly one worker. Each worker stops at its first index
      // past the end, so next finishes at entries.size() + 6.
      for (size_t i; (i = next.fetch_add(1)) < entries.size();) parallel[i] = entries[i].draw();
    });
  }
  // All workers must be joined before the comparison reads their results, and before the locals
  // they hold by reference go away.
  for (std::thread& w : workers) w.join();
  // Comparing inside EXPECT_TRUE keeps a failure message to the path, where EXPECT_EQ would also
  // print pixel values.
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_TRUE(parallel[i].pixels == (*images_)[i].pixels)
        << entries[i].path << " differs when drawn in parallel";
}

TEST_F(ArtCatalogTest, WritesContactSheetsWhenAsked) {
  const char* dir = std::getenv("BLACKJACK_ART_SHEET");
  if (!dir) GTEST_SKIP() << "set BLACKJACK_ART_SHEET to a folder to get contact sheets";
  WriteSheets(*entries_, *images_, dir);
  // A mock-up of the table in play, one per card design, to judge the pieces together.
  for (int d = 1; d <= kCardDesigns; ++d) {
    // Scales a card to 200 pixels wide, whatever size it is drawn at.
    const double card = 200.0 / kCardWidth, chip = 0.85;
    const int bg = d == 1 ? 3 : d == 2 ? 2 : d == 3 ? 4 : 6;
    // The items point into the shared images, which outlive this test. The side bet spot is scaled
    // by its diameter over its drawn size, so it fills the circle given by kSideBetSpot.
    std::vector<Placed> items = {
        {&ImageOf(game::ShoeSpritePath(d)), 900, 300, 0.9},
        {&ImageOf(game::CardFaceSpritePath(d, 13, 2)), 430, 470, card},
        {&ImageOf(game::CardBackSpritePath(d)), 560, 470, card},
        {&ImageOf(kSideBetSpotPath), kSideBetSpot.x, kSideBetSpot.y,
         2 * kSideBetSpot.radius / kSideBetSpotSize},
        {&ImageOf(game::ChipSpritePath(100)), 540, 960, chip * 0.8},
        {&ImageOf(game::ChipSpritePath(50)), 546, 950, chip * 0.8},
        {&ImageOf(game::ChipSpritePath(10)), kSideBetSpot.x, kSideBetSpot.y, chip * 0.7},
        {&ImageOf(game::CardFaceSpritePath(d, 1, 0)), 470, 1190, card, -0.06},
        {&ImageOf(game::CardFaceSpritePath(d, 10, 3)), 600, 1180, card, 0.06},
        {&ImageOf(game::ChipSpritePath(5)), 98, kChipTrayY, chip},
        {&ImageOf(game::ChipSpritePath(10)), 396, kChipTrayY, chip},
        {&ImageOf(game::ChipSpritePath(50)), 684, kChipTrayY, chip},
        {&ImageOf(game::ChipSpritePath(100)), 982, kChipTrayY, chip},
        {&ImageOf(ButtonPlatePath(ButtonPlate::Hit)), 160, 1790, 1},
        {&ImageOf(ButtonPlatePath(ButtonPlate::Stand)), 410, 1790, 1},
        {&ImageOf(ButtonPlatePath(ButtonPlate::Double)), 670, 1790, 1},
        {&ImageOf(ButtonPlatePath(ButtonPlate::Split)), 920, 1790, 1},
        {&ImageOf(game::AvatarSpritePath("g2")), 80, 70, 0.4},
    };
    EXPECT_TRUE(WritePng(Compose(ImageOf(game::BackgroundSpritePath(bg)), items),
                         std::string(dir) + "/mockup-deck" + std::to_string(d) + ".png"));
  }
}

}  // namespace
}  // namespace content::art
