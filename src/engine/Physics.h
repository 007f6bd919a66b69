// Touch areas and the rigid body.
//
// BoxCollider2D is a touch area: a box on an object, tested against points.
// OverlapPoint finds the top-most enabled area under a point: the one whose
// object draws highest (sprite sorting order), then the nearest (smaller z),
// then the latest in the hierarchy. TopHitAtTouch asks the same for a
// finger, once a frame for everyone who asks.
//
// RigidBody2D is a body over Box2D with torque, angular drag and a rotation
// freeze; its rotation drives the object's z rotation. Physics steps at the
// fixed step of the clock, in game time.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class BoxCollider2D : public Component<BoxCollider2D> {
 public:
  Vec2 size{1.0f, 1.0f};  // local units
  Vec2 offset;

  bool OverlapPoint(Vec2 worldPoint) const;
  // World-space bounding box.
  Rect bounds() const;

  void OnEnable() override;
  void OnDisable() override;
};

class RigidBody2D : public Component<RigidBody2D> {
 public:
  RigidBody2D();
  RigidBody2D(const RigidBody2D& o);
  ~RigidBody2D() override;

  float angularDrag = 0.05f;
  bool freezeRotation = false;
  float mass = 1.0f;  // the body is a disc of radius 1: its inertia is mass / 2; read at every step
  // Shows the rotation between the last two physics steps by the time left
  // over, so a body spun by fixed steps turns smoothly on every frame. The
  // shown rotation is up to one step behind the body's.
  bool interpolate = false;

  void AddTorque(float torque);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void* body_ = nullptr;  // b2Body
  // Gives the body the mass (and the disc's inertia) of `mass`.
  void ApplyMass();
  float appliedMass_ = 0.0f;
  float pendingTorque_ = 0.0f;
  float lastAngle_ = 0.0f;                 // the rotation last written to the object
  float stepFrom_ = 0.0f, stepTo_ = 0.0f;  // the body's rotation before and after the last step
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  BoxCollider2D* OverlapPoint(Vec2 worldPoint) const;
  std::vector<BoxCollider2D*> OverlapPointAll(Vec2 worldPoint) const;
  // The top-most area under touch `index` of this frame, where the main
  // camera puts that touch in the world; nullptr without such a touch or a
  // camera. Worked out on the first ask in a frame and kept for the frame,
  // so that many objects asking cost one point test; it is worked out again
  // only when an area is enabled or disabled meanwhile. Areas that move or
  // change order later in the frame count from the next frame.
  BoxCollider2D* TopHitAtTouch(int index) const;

 private:
  friend class World;
  friend class BoxCollider2D;
  friend class RigidBody2D;
  // Advances the bodies by `scaledDt` seconds of game time in fixed steps; once a frame.
  void Step(World& world, float scaledDt);
  // This frame's touches have arrived: hits worked out before are stale.
  void ForgetTouchHits() { touchHits_.clear(); }
  struct TouchHit {
    bool known = false;
    BoxCollider2D* hit = nullptr;
  };
  World& world_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<BoxCollider2D*> colliders_;
  mutable std::vector<TouchHit> touchHits_;  // by touch index
  float accumulator_ = 0.0f;
};

}  // namespace engine
