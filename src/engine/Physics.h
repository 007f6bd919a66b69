// Touch areas and the rigid body.
//
// BoxCollider2D is a touch area: a box on an object, tested against points.
// OverlapPoint finds the top-most enabled area under a point: the one whose
// object draws highest (sprite sorting order), then the nearest (smaller z),
// then the latest in the hierarchy.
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
  float mass = 1.0f;

  void AddTorque(float torque);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void* body_ = nullptr;  // b2Body
  float pendingTorque_ = 0.0f;
  float lastAngle_ = 0.0f;
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  BoxCollider2D* OverlapPoint(Vec2 worldPoint) const;
  std::vector<BoxCollider2D*> OverlapPointAll(Vec2 worldPoint) const;

 private:
  friend class World;
  friend class BoxCollider2D;
  friend class RigidBody2D;
  // Advances the bodies by `scaledDt` seconds of game time in fixed steps; once a frame.
  void Step(World& world, float scaledDt);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<BoxCollider2D*> colliders_;
  float accumulator_ = 0.0f;
};

}  // namespace engine
