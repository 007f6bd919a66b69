// The real table scene for benchmarks, and a player that taps a chip, deals
// and stands, through the same touch queue the window feeds.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "content/Content.h"
#include "content/shared/Profile.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/table/GamePlayController.h"

namespace tablebench {

inline constexpr float kFrame = 1.0f / 60.0f;

// No data folder: the profile and analytics write nothing.
struct Table {
  engine::World world;
  game::UltimateController* profile = nullptr;
  game::GamePlayController* gpc = nullptr;

  // With `load` false the table scene is left to the caller (a window run
  // loads it), and Attach finds its controller once it is there.
  explicit Table(double chips = 1000, bool load = true) {
    engine::SetLogToStderr(false);
    game::AnalyticsManager::ResetForNewRun();
    content::RegisterContent(world);
    content::AddProfile(world);
    profile = game::UltimateController::Instance();
    if (!profile) throw std::runtime_error("no live profile");
    profile->chips = chips;
    if (!load) return;
    world.LoadSceneNow(game::kTableScene);
    if (!Attach()) throw std::runtime_error("no table controller");
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
  }
  bool Attach() {
    gpc = world.FindObjectOfType<game::GamePlayController>();
    return gpc != nullptr;
  }
  ~Table() { world.Shutdown(); }

  void Tap(engine::Vec2 screen) {
    world.input.PointerDown(0, screen);
    world.input.PointerUp(0, screen);
  }
  void TapTable(engine::GameObject* object) {
    engine::Vec3 p = object->position();
    engine::Vec3 s = gpc->cameraOrtho->WorldToScreenPoint({p.x, p.y, 0});
    Tap({s.x, s.y});
  }
  void TapButton(engine::Button* button) {
    engine::Vec3 p = button->gameObject()->position();
    Tap(engine::CanvasToScreen({p.x, p.y}));
  }

  bool Betting() const { return gpc->_gameState == game::GameState::Start && !gpc->_isDealButtonActive; }
  bool PlayerActs() const {
    return gpc->_gameState == game::GameState::FirstDeal || gpc->_gameState == game::GameState::TwoPlusDeal;
  }
};

// One move of the player for this frame, then the frame itself: collect a
// level-up, bet the smallest chip when nothing is on the table, deal, stand. Taps go out every
// few frames only, as a finger would. `frame` runs the frame (a step, or a
// step and a render).
class Bot {
 public:
  explicit Bot(Table& table) : t_(table) {}

  // Plays until one hand has been dealt and the next betting phase has come.
  // Returns the frames it took.
  int PlayHand(const std::function<void()>& frame) {
    int frames = 0;
    const int settledBefore = t_.gpc->roundsSettled();
    for (;;) {
      if (t_.gpc->roundsSettled() > settledBefore && t_.Betting()) return frames;
      Move();
      frame();
      ++frames;
      if (frames > 60 * 60)
        throw std::runtime_error("a hand took a minute: state " + std::to_string(int(t_.gpc->_gameState)) +
                                 ", bet " + std::to_string(t_.profile->bet) + ", chips " +
                                 std::to_string(t_.profile->chips) + ", dealing " +
                                 std::to_string(t_.gpc->_isDealButtonActive));
    }
  }

  void Move() {
    if (cooldown_ > 0) {
      --cooldown_;
      return;
    }
    auto& p = *t_.profile;
    if (t_.Betting()) {
      engine::GameObject* levelUp = t_.gpc->canvas->Find("LevelUpPopUp");
      if (levelUp && levelUp->activeInHierarchy()) {
        // A level reached: the popup covers the table until it is collected.
        t_.TapButton(levelUp->Find("Panel")->Find("CollectButton")->GetComponent<engine::Button>());
      } else if (p.bet == 0 && p.chips < 5) {
        game::Wallet(p).Credit(1000,
                               game::ChipFlow::OutOfChipsLeave);  // as the out-of-chips popup would give
        t_.gpc->ChipChooser();
      } else if (p.bet == 0) {
        t_.TapTable(t_.gpc->chips[0].get());
      } else if (t_.gpc->dealButton->interactable) {
        t_.TapButton(t_.gpc->dealButton.get());
      }
      cooldown_ = 3;
    } else if (t_.gpc->_gameState == game::GameState::Insurance) {
      t_.TapButton(t_.gpc->insuranceNoButton.get());  // the bot never insures
      cooldown_ = 3;
    } else if (t_.PlayerActs() && t_.gpc->standButton->interactable) {
      t_.TapButton(t_.gpc->standButton.get());
      cooldown_ = 3;
    }
  }

 private:
  Table& t_;
  int cooldown_ = 0;
};

}  // namespace tablebench
