// One seeded session played twice through the real scenes - the loading
// screen, the title screen, then rounds at the table by taps - shows the same
// picture on every frame from the title screen on and leaves the same save file. A difference points
// at something the seed does not govern: the wall clock, an unordered
// container, state left over from an earlier run in the same process.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiOrder.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SaveFile.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/table/GamePlayController.h"
#include "platform/TestTempDir.h"

namespace {

using game::GameState;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 20240611;
constexpr int kRounds = 6;

void Mix(std::uint64_t& h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h *= 0xff51afd7ed558ccdull;
}
void MixF(std::uint64_t& h, float v) { Mix(h, std::bit_cast<std::uint32_t>(v)); }

// Pictures are told apart by their pixels: sprite and text ids count up per
// process, so the second run's ids are not the first's. Each picture is
// hashed once and kept alive, so that its address is never reused.
class PictureHashes {
 public:
  std::uint64_t Of(const engine::ImagePtr& image) {
    if (!image) return 0;
    auto it = known_.find(image.get());
    if (it != known_.end()) return it->second.second;
    std::uint64_t h = 0xcbf29ce484222325ull;
    Mix(h, std::uint64_t(image->width) << 32 | std::uint32_t(image->height));
    for (std::uint32_t pixel : image->pixels) Mix(h, pixel);
    known_.emplace(image.get(), std::make_pair(image, h));
    return h;
  }

 private:
  std::unordered_map<const engine::Image*, std::pair<engine::ImagePtr, std::uint64_t>> known_;
};

// What the frame shows, item by item in drawing order: picture, placement,
// tint and clipping.
std::uint64_t FrameHash(const engine::DrawList& list, PictureHashes& pictures) {
  std::uint64_t h = 0;
  for (float channel : {list.background.r, list.background.g, list.background.b, list.background.a})
    MixF(h, channel);
  for (const engine::DrawItem& it : list.items) {
    Mix(h, pictures.Of(it.image));
    Mix(h, std::uint64_t(std::uint32_t(it.srcW)));
    MixF(h, it.center.x), MixF(h, it.center.y), MixF(h, it.width), MixF(h, it.height), MixF(h, it.angleDeg);
    MixF(h, it.color.r), MixF(h, it.color.g), MixF(h, it.color.b), MixF(h, it.color.a);
    Mix(h, std::uint64_t(it.flipX) | std::uint64_t(it.flipY) << 1 | std::uint64_t(it.clipped) << 2);
    Mix(h, std::uint64_t(std::uint32_t(it.clipX)) << 32 | std::uint32_t(it.clipY));
    Mix(h, std::uint64_t(std::uint32_t(it.clipW)) << 32 | std::uint32_t(it.clipH));
  }
  return h;
}

struct SessionRecord {
  std::vector<std::uint64_t> frames;  // one hash per frame, from the first frame of the loading screen
  std::vector<int> scenes;            // the active scene of each frame
  std::string save;                   // the save file's bytes once the game has closed
  int roundsPlayed = 0;               // hands dealt at the table
};

// The game from its first frame in a fresh data folder, played by touches.
// Every frame is drawn and its picture hashed.
class Session {
 public:
  explicit Session(std::uint64_t seed) {
    engine::SetLogToStderr(false);
    game::AnalyticsManager::ResetForNewRun();
    world_.app.persistentDataPath = dir_.path().string();
    world_.random.Seed(seed);
    content::RegisterContent(world_);
    world_.LoadSceneNow(0);
  }
  ~Session() {
    world_.Shutdown();
    engine::SetLogToStderr(true);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  SessionRecord Play() {
    // The loading screen gives way to the title screen; quick play opens the table.
    RunUntil([&] { return world_.activeScene() == game::kMenuScene; }, 5.0f);
    Seconds(0.5f);
    engine::GameObject* quickPlay = world_.FindObject("QuickPlayButton");
    if (!quickPlay) {
      ADD_FAILURE() << "no quick play button on the title screen";
      return Finish();
    }
    TapCanvasObject(quickPlay);
    RunUntil(
        [&] {
          return world_.activeScene() == game::kTableScene &&
                 world_.FindObjectOfType<game::GamePlayController>();
        },
        5.0f);
    gpc_ = world_.FindObjectOfType<game::GamePlayController>();
    if (!gpc_) {
      ADD_FAILURE() << "quick play did not open the table";
      return Finish();
    }
    Seconds(1.0f);  // the deal button and the rack come in

    // 10 and 50 from the rack; the bet is placed again for every next hand.
    TapRackChip(0);
    TapRackChip(1);
    Seconds(0.5f);
    for (int round = 0; round < kRounds; ++round) {
      if (round == 3) {
        TapRackChip(0);  // one chip more on the repeated bet
        Seconds(0.5f);
      }
      PlayHand(/*hits=*/round % 3);
      RunUntil([&] { return gpc_->_gameState == GameState::Start && !gpc_->_isDealButtonActive; }, 10.0f);
      Seconds(1.5f);  // the cards fly off
    }
    return Finish();
  }

 private:
  // Deal; decline insurance; hit `hits` times while the hand is open, then stand.
  void PlayHand(int hits) {
    const int settled = gpc_->roundsSettled();
    TapCanvasObject(gpc_->dealButton->gameObject());
    auto acting = [&] {
      GameState s = gpc_->_gameState;
      return s == GameState::Insurance || s == GameState::FirstDeal || s == GameState::TwoPlusDeal ||
             s == GameState::End;
    };
    if (!RunUntil(acting, 5.0f)) return;
    ++roundsPlayed_;
    if (gpc_->_gameState == GameState::Insurance) {
      Seconds(0.5f);
      TapCanvasObject(gpc_->insuranceNoButton->gameObject());
      Seconds(0.5f);
      RunUntil(acting, 5.0f);
    }
    for (int hit = 0; hit <= hits; ++hit) {
      GameState s = gpc_->_gameState;
      if (s != GameState::FirstDeal && s != GameState::TwoPlusDeal) break;  // settled or the dealer's turn
      Frames(2);
      TapCanvasObject((hit < hits ? gpc_->hitButton : gpc_->standButton)->gameObject());
      if (hit < hits)
        RunUntil(
            [&] {
              return gpc_->_gameState == GameState::TwoPlusDeal || gpc_->_gameState == GameState::End ||
                     gpc_->_gameState == GameState::DealerMove;
            },
            4.0f);
    }
    RunUntil([&] { return gpc_->roundsSettled() > settled; }, 10.0f);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world_.Step(kFrame);
      renderer_.Build(world_, list_);
      record_.frames.push_back(FrameHash(list_, pictures_));
      record_.scenes.push_back(world_.activeScene());
    }
  }
  void Seconds(float s) { Frames(int(std::ceil(s / kFrame))); }
  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = int(std::ceil(maxSeconds / kFrame));
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }

  void Tap(engine::Vec2 screen) {
    world_.input.PointerDown(0, screen);
    Frames(1);
    world_.input.PointerUp(0, screen);
    Frames(2);
  }
  void TapCanvasObject(const engine::GameObject* object) {
    engine::Vec3 p = object->position();
    Tap(engine::CanvasToScreen({p.x, p.y}));
  }
  void TapRackChip(int entry) {
    engine::Vec3 p = gpc_->chips.at(std::size_t(entry))->position();
    engine::Vec3 s = gpc_->cameraOrtho->WorldToScreenPoint(p);
    Tap({s.x, s.y});
  }

  SessionRecord Finish() {
    record_.roundsPlayed = roundsPlayed_;
    // Closing the game writes the profile.
    world_.Shutdown();
    record_.save = testing_support::ReadFile(game::SaveFilePath(dir_.path()));
    return std::move(record_);
  }

  testing_support::TempDir dir_;  // before the world: it outlives it
  engine::World world_;
  engine::SceneRenderer renderer_;
  engine::DrawList list_;
  PictureHashes pictures_;
  SessionRecord record_;
  game::GamePlayController* gpc_ = nullptr;
  int roundsPlayed_ = 0;
};

SessionRecord PlaySession(std::uint64_t seed) { return Session(seed).Play(); }

// The save with its one wall-clock member set to the zero date: the profile
// stamps the day its statistics began from the local clock, which the game
// cannot be handed, so two runs a moment apart differ there and nowhere else.
std::vector<std::uint8_t> SaveWithoutClock(const std::string& bytes) {
  const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
  game::PlayerDataReadResult read = game::PlayerDataFromBytes(raw);
  if (!read.ok()) {
    ADD_FAILURE() << "the save does not read back: " << read.error;
    return raw;
  }
  // What is compared below stands for the file byte for byte.
  EXPECT_EQ(game::PlayerDataToBytes(*read.data), raw) << "the save is not in the form the game writes";
  read.data->statLastday = {};
  return game::PlayerDataToBytes(*read.data);
}

TEST(DeterminismTest, ASeededSessionPlaysTheSameTwice) {
  const SessionRecord first = PlaySession(kSeed);
  const SessionRecord second = PlaySession(kSeed);

  // The script did reach the table and play there.
  ASSERT_EQ(first.roundsPlayed, kRounds);
  ASSERT_FALSE(first.scenes.empty());
  EXPECT_EQ(first.scenes.front(), 0);
  EXPECT_EQ(first.scenes.back(), 2);

  // The loading screen lasts as long as the menu's art takes to make on the
  // workers, which the seed does not govern: from the menu's first frame on,
  // every frame is the same.
  auto menuFrom = [](const SessionRecord& r) {
    return std::size_t(std::find(r.scenes.begin(), r.scenes.end(), game::kMenuScene) - r.scenes.begin());
  };
  const std::size_t from1 = menuFrom(first), from2 = menuFrom(second);
  ASSERT_LT(from1, first.scenes.size());
  ASSERT_LT(from2, second.scenes.size());
  const std::size_t common = std::min(first.frames.size() - from1, second.frames.size() - from2);
  for (std::size_t i = 0; i < common; ++i) {
    ASSERT_EQ(first.frames[from1 + i], second.frames[from2 + i])
        << "the pictures part at the menu's frame " << i + 1 << " (scene " << first.scenes[from1 + i] << ")";
  }
  ASSERT_EQ(first.frames.size() - from1, second.frames.size() - from2)
      << "the runs took different numbers of frames";

  ASSERT_FALSE(first.save.empty()) << "the game left no save";
  const std::vector<std::uint8_t> a = SaveWithoutClock(first.save), b = SaveWithoutClock(second.save);
  const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  EXPECT_TRUE(a == b) << "the saves part at byte " << (at - a.begin()) << " of " << a.size() << " and "
                      << b.size();
}

}  // namespace
