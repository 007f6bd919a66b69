/*
 * Converts between screen pixels and world units around the camera object's position, and keeps
 * the camera registered with the world while it is enabled.
 */
#include "engine/Camera.h"

#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {

float Camera::PixelsPerUnit() const { return float(kScreenHeight) / (2.0f * orthographicSize); }

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Vec3 c = gameObject()->position();
  float ppu = PixelsPerUnit();
  return {c.x + (s.x - kScreenWidth * 0.5f) / ppu, c.y + (s.y - kScreenHeight * 0.5f) / ppu, s.z};
}

// The returned z is the depth relative to the camera: a point at 0 seen from -10 gives 10.
Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 c = gameObject()->position();
  float ppu = PixelsPerUnit();
  return {(w.x - c.x) * ppu + kScreenWidth * 0.5f, (w.y - c.y) * ppu + kScreenHeight * 0.5f, w.z - c.z};
}

void Camera::OnEnable() { world().RegisterCamera(this, true); }
void Camera::OnDisable() { world().RegisterCamera(this, false); }
void Camera::OnDestroy() { world().RegisterCamera(this, false); }

}  // namespace engine
