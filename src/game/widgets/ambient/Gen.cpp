/*
 * Clones one piece kCopies times when the component starts, placing and turning each copy with
 * numbers from the world's random source; without a piece it logs an error and creates nothing.
 */
#include "game/widgets/ambient/Gen.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace game {

void gen::Start() {
  const engine::GameObject* piece = tas.get();
  if (!piece) {
    engine::LogError("gen: " + gameObject()->name + " has nothing to scatter");
    return;
  }
  engine::World& w = world();
  for (int i = 0; i < kCopies; ++i) {
    // Five draws per copy, in fixed order: x, z, then the angles.
    const float x = w.random.Range(2.19f, 7.18f);
    const float z = w.random.Range(17222.0f, 17225.0f);
    const int a = w.random.Range(0, 90), b = w.random.Range(0, 90), c = w.random.Range(0, 90);
    engine::GameObject* copy = w.Instantiate(*piece);
    copy->localPosition = {x, 3.0f, z};
    copy->localEulerAngles = {float(a), float(b), float(c)};
    engine::LogInfo("instantiate");
  }
}

}  // namespace game
