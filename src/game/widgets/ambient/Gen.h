// A scatter generator: at start it lays 150 copies of `tas` at random in a
// small box (x 2.19 .. 7.18 at height 3, depth 17222 .. 17225), each turned
// by random angles of 0 .. 89 degrees about the three axes. Nothing per frame.
#pragma once

#include "engine/Object.h"
#include "engine/Ref.h"

namespace game {

class gen : public engine::Component<gen> {
 public:
  static constexpr int kCopies = 150;

  engine::Ref<engine::GameObject> tas;  // the piece to copy

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(tas); }
};

}  // namespace game
