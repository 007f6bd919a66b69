// Every chip on the table: the four rack chips, which only make copies, and
// the copies the player puts on the main bet or the side bet. Each chip runs
// its own touch handling every frame.
#pragma once

#include <cstdint>

#include "engine/Audio.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Routine.h"

namespace game {

class GamePlayController;

class Chip : public engine::Component<Chip> {
 public:
  Chip() { Expose("TapControl", &Chip::TapControl); }

  engine::Ref<engine::GameObject> dummy;
  engine::Ref<Chip> dummyCode;
  engine::Ref<engine::AudioSource> chip1;  // landing on a spot, moving between spots
  engine::Ref<engine::AudioSource> chip2;  // taken off a spot
  std::int32_t value = 0;
  bool dontDestroy = true;
  bool touchFlag = false;
  bool dragged = false;
  bool iAmIn = false;
  bool iAmInSideBet = false;
  bool flag = false;
  bool check = false;  // one of the rack chips
  bool sideBet = false;
  bool normalBet = false;
  bool lastControl = true;
  engine::Ref<GamePlayController> gamePlayController;
  engine::Ref<engine::GameObject> parentChip;
  engine::Ref<engine::GameObject> parentChipSideBet;
  engine::Ref<engine::BoxCollider2D> touchdetector;
  engine::Ref<engine::BoxCollider2D> betCollider;
  engine::Ref<engine::BoxCollider2D> sideBetCollider;
  engine::Vec3 initPos;
  engine::Vec3 realWorldPos;
  engine::Vec3 _betPos{10, 10, 20};
  float x = 0, y = 0;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The references the scene sets on a rack chip (copies inherit them), once, by name.
  template <class F>
  void ForEachSceneRef(F&& f) {
    f("chip1", chip1);
    f("chip2", chip2);
    f("gamePlayController", gamePlayController);
    f("parentChip", parentChip);
    f("parentChipSideBet", parentChipSideBet);
    f("betCollider", betCollider);
    f("sideBetCollider", sideBetCollider);
  }
  // Set by the chip itself while it plays.
  template <class F>
  void ForEachPlayRef(F&& f) {
    f("dummy", dummy);
    f("dummyCode", dummyCode);
    f("touchdetector", touchdetector);
  }

  void IncreaseBet();
  void IncereaseSide(bool normal);
  void DecreaseBet(bool side);
  void DecreaseSide(bool normal);
  void TapControl();
  void GoPlayer();
  void GoDealer();

  // Moves `go` to local position `pos` at 10 units/s, then turns its touch
  // area and animation player on.
  engine::Routine Mover(engine::Ref<engine::GameObject> go, engine::Vec3 pos);
  // Moves `go` to `pos` at 20 units/s, then removes this chip's object.
  engine::Routine MoverFast(engine::Ref<engine::GameObject> go, engine::Vec3 pos);

  // The chip's drawing order (its sprite's sorting order).
  int SortingOrder() const;
  void SetSortingOrder(int order);

 private:
  void ExitMove();
  void UpdateStackTouch();
  void HandleTouch();
  void Release();
  engine::Routine Rotate(float targetY, float degreesPerStep);
};

}  // namespace game
