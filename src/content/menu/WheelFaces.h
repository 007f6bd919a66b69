// The wheel and its shine turn every frame, and a turned picture costs the
// compositor a filtered transform of its whole box each time. So each is
// drawn by a face: a child of the turning object, turned back by as much so
// that it stands upright, which turns its parent's picture itself into an
// upright picture of its own once the frame's physics and updates are done
// (the wheel's is painted straight into the frame as it is drawn). While
// nothing turns, nothing is drawn again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/menu/WheelShine.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "game/menu/Rotate.h"

namespace content::menu {

// Faster than this many degrees a frame, the wheel is turned by the nearest
// pixel at half size, then doubled: its rim then moves some 30 pixels a
// frame (86 at full speed), too fast for the eye to find an edge's steps or
// its finest detail.
inline constexpr float kSharpTurnAbove = 4.0f;

// On a child of the wheel, with an image: the wheel's picture with the
// prize labels of `rotate` written on it (again whenever they change), turned.
class WheelFace : public engine::Component<WheelFace> {
 public:
  engine::Sprite picture;            // the wheel without its labels
  engine::Ref<game::Rotate> rotate;  // whose labels are written on it

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(rotate); }

 private:
  engine::Routine Follow();
  void Draw();
  void WriteLabels();

  std::shared_ptr<engine::Image> labelled_, half_;  // half_: at half size, for a fast spin
  double opaqueWithin_ = 0;                          // how far from its middle the labelled picture is opaque
  std::vector<std::array<int, 4>> solid_, shown_;    // where its turn is opaque, and shows
  std::vector<std::array<int, 4>> halfSolid_;        // where the turn of half_ is opaque
  std::string labels_;
  std::uint64_t lineage_ = 0, version_ = 0;  // of its turned pictures
  float angle_ = 0;
  bool drawn_ = false, smooth_ = false;
};

// On a child of the shine, with an image: the shine's rays at its turn.
class ShineFace : public engine::Component<ShineFace> {
 public:
  int size = 1200;  // pixels across

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Follow();
  void Draw();

  std::shared_ptr<WheelShine> shine_;
  std::shared_ptr<engine::Image> drawn_;
  float angle_ = 0;
};

}  // namespace content::menu
