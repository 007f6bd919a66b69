// Plays the real table scene headless, as a player would: a fresh world with
// the game's content and an empty data folder, frames of 1/60 s, touches fed
// through the input queue at screen pixels, and a shoe stacked by the test.
//
//   tabletest::TableDriver t([](game::UltimateController& p) { p.chips = 99; });
//   t.StackShoe({"AS", "9H", "KD", "7C"});  // player, dealer up, player, hole
//   t.TapRackChip(0);
//   t.TapButton(t.gpc->dealButton.get());
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/shared/Profile.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/CapturingAnalyticsSink.h"
#include "game/betting/Chip.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/table/GamePlayController.h"
#include "game/table/rules/Shoe.h"
#include "platform/TestTempDir.h"

namespace tabletest {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr std::uint64_t kSeed = 20240611;

// "AS" ace of spades, "10H" ten of hearts, "QD", "7C": rank, then suit
// (S spades, C clubs, H hearts, D diamonds) - the design arrays' suit order.
inline int DesignIndex(std::string_view card) {
  if (card.size() < 2) throw std::invalid_argument("card " + std::string(card));
  const std::string_view rank = card.substr(0, card.size() - 1);
  int r = 0;
  if (rank == "A")
    r = 1;
  else if (rank == "J")
    r = 11;
  else if (rank == "Q")
    r = 12;
  else if (rank == "K")
    r = 13;
  else
    r = std::stoi(std::string(rank));
  const std::string_view suits = "SCHD";
  const std::size_t suit = suits.find(card.back());
  if (r < 1 || r > 13 || suit == std::string_view::npos) throw std::invalid_argument("card " + std::string(card));
  return int(suit) * 13 + r - 1;
}

class TableDriver {
 public:
  // `setUp` runs on the live profile before the table scene is built, so
  // the scene starts from it (balance, deck count, level...). `dataFolder`,
  // when given, is the run's data folder instead of an empty one of its own
  // (a second run over what a first one left).
  explicit TableDriver(const std::function<void(game::UltimateController&)>& setUp = {},
                       const std::filesystem::path& dataFolder = {}) {
    engine::SetLogToStderr(false);
    game::AnalyticsManager::ResetForNewRun();
    world.app.persistentDataPath = dataFolder.empty() ? dir.path().string() : dataFolder.string();
    // The same shuffles and chip offsets on every run.
    world.random.Seed(kSeed);
    content::RegisterContent(world);
    analytics = std::make_shared<testing_support::CapturingAnalyticsSink>();
    game::AnalyticsManager::Instance(world)->UseSink(analytics);
    // Made before the scene, this profile is the live one; the scene's own
    // copy removes itself.
    content::AddProfile(world);
    profile = game::UltimateController::Instance();
    if (!profile) throw std::runtime_error("no live profile");
    profile->chips = content::kStartingChips;
    if (setUp) setUp(*profile);
    game::Wallet(*profile).OpenLedger();
    world.LoadSceneNow(game::kTableScene);
    gpc = world.FindObjectOfType<game::GamePlayController>();
    if (!gpc) throw std::runtime_error("no table controller");
    // The deal button and the rack finish coming in.
    Seconds(1.0f);
  }

  ~TableDriver() {
    world.Shutdown();
    engine::SetLogToStderr(true);
  }

  void Step() {
    world.Step(kFrame);
    if (afterEveryFrame) afterEveryFrame();
  }

  TableDriver(const TableDriver&) = delete;
  TableDriver& operator=(const TableDriver&) = delete;

  // --- Time --------------------------------------------------------------
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void Seconds(float s) { Frames(int(std::ceil(s / kFrame))); }
  // Steps until `done` holds (checked before every frame); false when
  // `maxSeconds` of game time pass first.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = int(std::ceil(maxSeconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  bool RunUntilState(game::GameState state, float maxSeconds) {
    return RunUntil([&] { return gpc->_gameState == state; }, maxSeconds);
  }
  // The next betting phase has begun: the clean-up ran and the table took bets again.
  bool RunUntilBetting(float maxSeconds) {
    return RunUntil([&] { return gpc->_gameState == game::GameState::Start && !gpc->_isDealButtonActive; },
                    maxSeconds);
  }
  // The player may act on the hand.
  bool RunUntilPlayerActs(float maxSeconds) {
    return RunUntil(
        [&] {
          return gpc->_gameState == game::GameState::FirstDeal || gpc->_gameState == game::GameState::TwoPlusDeal ||
                 gpc->_gameState == game::GameState::End;
        },
        maxSeconds);
  }

  // --- The shoe -----------------------------------------------------------
  // The design object of a card, from the array the profile's design uses.
  engine::GameObject* Design(std::string_view card) const {
    const std::vector<game::GamePlayController::ObjectRef>* arrays[] = {&gpc->CardArray_v1, &gpc->CardArray_v2,
                                                                        &gpc->CardArray_v3, &gpc->CardArray_v4};
    const auto& source = *arrays[game::DesignArrayForDeck(profile->currentDeck)];
    return source[std::size_t(DesignIndex(card))].get();
  }
  // The next cards out of the shoe, from the read position on. A deal takes
  // player, dealer up, player, dealer hole; then the player's cards, then the dealer's.
  void StackShoe(const std::vector<std::string_view>& cards) {
    std::size_t at = std::size_t(gpc->_index);
    for (std::string_view card : cards) {
      if (at >= gpc->CardArray.size()) throw std::out_of_range("shoe too short");
      gpc->CardArray[at++] = game::GamePlayController::ObjectRef(Design(card));
    }
  }

  // A stake put straight on the side bet, as a chip dragged there would.
  void PlaceSideBet(double amount) {
    if (!game::Wallet(*profile).Place(game::BetSpot::Side, amount)) throw std::runtime_error("bet not affordable");
  }

  // A stake put straight on the main bet, as the chips would put it (for
  // amounts the rack cannot make up).
  void PlaceBet(double amount) {
    if (!game::Wallet(*profile).Place(game::BetSpot::Main, amount)) throw std::runtime_error("bet not affordable");
    Frames(1);  // the table's step makes the deal button interactable
  }

  // --- Touches -------------------------------------------------------------
  engine::Vec2 ScreenOfTable(engine::Vec2 table) const {
    engine::Vec3 s = gpc->cameraOrtho->WorldToScreenPoint({table.x, table.y, 0});
    return {s.x, s.y};
  }
  engine::Vec2 ScreenOf(const engine::GameObject* object) const {
    engine::Vec3 p = object->position();
    return ScreenOfTable({p.x, p.y});
  }
  // Down, then up a frame later at the same place.
  void Tap(engine::Vec2 screen, int finger = 0) {
    world.input.PointerDown(finger, screen);
    Frames(1);
    world.input.PointerUp(finger, screen);
    Frames(2);
  }
  // Down at `from`, moved over `steps` frames to `to`, released there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
    world.input.PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      float f = float(i) / float(steps);
      world.input.PointerMove(0, from + (to - from) * f);
      Frames(1);
    }
    world.input.PointerUp(0, to);
    Frames(2);
  }
  // A key pressed for a frame, then released.
  void PressKey(engine::Key key) {
    world.input.KeyPress(key);
    Frames(1);
    world.input.KeyRelease(key);
    Frames(1);
  }
  // The player leaves for the menu through the options panel: the back key
  // opens it, its main-menu button is pressed, and when the panel asks (a
  // hand in play) the hand is given up. The table is gone a frame or two later.
  void LeaveTable() {
    engine::Ref<game::GamePlayController> table(gpc);
    if (!gpc->_paused) PressKey(engine::Key::Escape);
    Seconds(0.5f);  // the panel comes in
    if (!table) return;
    auto press = [&](const char* path) {
      engine::GameObject* o = table ? table->pauseMenu->Find(path) : nullptr;
      if (o && o->activeInHierarchy()) o->GetComponent<engine::Button>()->Click();
    };
    press("Body/MainMenuButton");
    Frames(2);
    press("LeaveQuestion/Root/Panel/YesButton");
    Frames(3);
  }
  engine::GameObject* RackChip(int entry) const { return gpc->chips.at(std::size_t(entry)).get(); }
  void TapRackChip(int entry) { Tap(ScreenOf(RackChip(entry))); }
  void DragRackChip(int entry, engine::Vec2 toTable) { Drag(ScreenOf(RackChip(entry)), ScreenOfTable(toTable)); }
  // A real tap on the middle of a button of the interface.
  void TapButton(engine::Button* button) {
    engine::Vec3 p = button->gameObject()->position();
    Tap(engine::CanvasToScreen({p.x, p.y}));
  }

  // --- Reading the table ----------------------------------------------------
  static std::string StateOf(const engine::GameObject* object) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    return animator ? animator->currentState() : std::string("<no animator>");
  }
  std::string CanvasState() const { return StateOf(gpc->canvas.get()); }
  // The chips lying in a pile (main bet, side bet), not yet destroyed.
  static std::vector<game::Chip*> ChipsIn(const engine::GameObject* pile) {
    std::vector<game::Chip*> out;
    if (!pile) return out;
    for (auto& child : pile->children())
      if (!child->destroyed())
        if (auto* chip = child->GetComponent<game::Chip>()) out.push_back(chip);
    return out;
  }
  // Chip copies anywhere on the table that are not rack chips.
  std::vector<game::Chip*> LooseCopies() {
    std::vector<game::Chip*> out;
    world.ForEach([&](engine::GameObject& o) {
      auto* chip = o.GetComponent<game::Chip>();
      if (chip && !chip->check && !o.destroyed() && o.activeInHierarchy()) out.push_back(chip);
    });
    return out;
  }
  std::vector<platform::ResourceEvent> ResourceEvents() const {
    std::vector<platform::ResourceEvent> out;
    for (auto& e : analytics->events)
      if (auto* r = std::get_if<platform::ResourceEvent>(&e)) out.push_back(*r);
    return out;
  }

  // Runs after every frame the driver steps (checks that must hold throughout).
  std::function<void()> afterEveryFrame;

  testing_support::TempDir dir;  // before the world: it outlives it
  engine::World world;
  std::shared_ptr<testing_support::CapturingAnalyticsSink> analytics;
  game::UltimateController* profile = nullptr;
  game::GamePlayController* gpc = nullptr;
};

}  // namespace tabletest
