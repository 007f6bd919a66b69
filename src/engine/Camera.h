// The orthographic world camera. World units: with the default size of 9.6,
// one unit is 100 pixels of the 1080 x 1920 reference screen.
#pragma once

#include "engine/Object.h"

namespace engine {

class Camera : public Component<Camera> {
 public:
  float orthographicSize = 9.6f;  // half the visible height, in world units
  Color backgroundColor = Color::Hex(0x000000);

  // Screen pixels (origin lower left) <-> world. z is carried through.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  float PixelsPerUnit() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
