// The statistics panel of the main menu: the player's all-time figures and
// the avatar strip (a focus strip picker) whose centred avatar becomes the
// profile's `character`. The panel's back control calls MainMenu; the back
// key reaches it through the screen's back-key stack.
//
// Public fields are the panel's objects, set by its scene builder.
#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"
#include "game/profile/ProfileChoices.h"

namespace game {

class StatsController : public engine::Component<StatsController> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;

  TextRef time, win, lose, bj, push, bust, bet, gain;
  std::array<ObjectRef, kAvatarIds.size()> slidersProfiles;  // overlay at child 2
  ObjectRef canvas;                                          // the menu's main panel
  ObjectRef canvasStats;                                     // this panel

  StatsController();
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Fills the figures from the profile.
  void Stats();
  void MainMenu();
  // Writes `num` in short form into `text`.
  static void Formatter(engine::Text* text, double num);

  template <class F>
  void ForEachSceneRef(F&& f) {
    f("time", time);
    f("win", win);
    f("lose", lose);
    f("bj", bj);
    f("push", push);
    f("bust", bust);
    f("bet", bet);
    f("gain", gain);
    f("slidersProfiles", slidersProfiles);
    f("canvas", canvas);
    f("canvasStats", canvasStats);
  }
};

}  // namespace game
