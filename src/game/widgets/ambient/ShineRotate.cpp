#include "game/widgets/ambient/ShineRotate.h"

#include <cmath>

namespace game {

void ShineRotate::Update() {
  // Kept within one turn, so hours of spinning lose no precision.
  float& z = gameObject()->localEulerAngles.z;
  z = std::fmod(z - RotateSpeed, 360.0f);
}

}  // namespace game
