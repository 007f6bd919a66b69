/*
 * Finds the touch areas under a point and turns objects by the rotation of Box2D bodies. Enabled
 * areas sit in a shared list, and each change to that list drops the touch hits kept for the
 * frame. A body exists from OnEnable to OnDisable; the frame step first takes over rotations set
 * from outside, then runs fixed steps from an accumulator, and last writes the angle back to the
 * object. The bodies are given no shapes, so they don't collide, and their mass and inertia are
 * set directly.
 */
#include "engine/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace engine {

struct PhysicsWorld::Impl {
  b2World world{b2Vec2(0.0f, 0.0f)};
  // Plain pointers, not owners: OnEnable adds a component and OnDisable must remove it before it
  // goes away.
  std::vector<RigidBody2D*> bodies;
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// ---- touch areas ----

bool BoxCollider2D::OverlapPoint(Vec2 p) const {
  Affine m = gameObject()->WorldMatrix();
  // A flat object can't be hit. Its zero inverse would send every point to the origin, which lies
  // inside any box without an offset.
  if (!m.Invertible()) return false;
  Vec2 local = m.Inverse().Apply(p) - offset;
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

Rect BoxCollider2D::bounds() const {
  Affine m = gameObject()->WorldMatrix();
  // Starts inside out so that the first corner replaces all four values. A unit box turned by 45
  // degrees gives bounds about 1.41 wide.
  float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      Vec2 w = m.Apply({offset.x + sx * size.x, offset.y + sy * size.y});
      minx = std::min(minx, w.x), maxx = std::max(maxx, w.x);
      miny = std::min(miny, w.y), maxy = std::max(maxy, w.y);
    }
  return {minx, miny, maxx - minx, maxy - miny};
}

void BoxCollider2D::OnEnable() {
  auto& physics = world().physics();
  physics.colliders_.push_back(this);
  // A kept hit may no longer be the top one, and after a disable it could point at an area that is
  // about to go away.
  physics.ForgetTouchHits();
}

void BoxCollider2D::OnDisable() {
  auto& physics = world().physics();
  std::erase(physics.colliders_, this);
  physics.ForgetTouchHits();
}

std::vector<BoxCollider2D*> PhysicsWorld::OverlapPointAll(Vec2 p) const {
  struct Hit {
    BoxCollider2D* c;
    int order;
    float z;
    std::size_t seq;
  };
  std::vector<Hit> hits;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    BoxCollider2D* c = colliders_[i];
    if (!c->isActiveAndEnabled() || !c->OverlapPoint(p)) continue;
    auto* sr = c->gameObject()->GetComponent<SpriteRenderer>();
    hits.push_back({c, sr ? sr->sortingOrder : 0, c->gameObject()->position().z, i});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.order != b.order) return a.order > b.order;
    if (a.z != b.z) return a.z < b.z;
    // The index in colliders_ differs for each hit, so ties always resolve the same way: the area
    // enabled later comes first.
    return a.seq > b.seq;
  });
  std::vector<BoxCollider2D*> out;
  for (auto& h : hits) out.push_back(h.c);
  return out;
}

BoxCollider2D* PhysicsWorld::OverlapPoint(Vec2 p) const {
  auto all = OverlapPointAll(p);
  return all.empty() ? nullptr : all.front();
}

BoxCollider2D* PhysicsWorld::TopHitAtTouch(int index) const {
  const Input& input = world_.input;
  if (index < 0 || index >= input.touchCount()) return nullptr;
  const auto slot = std::size_t(index);
  // `known` tells a touch that was tested and hit nothing from one not yet asked about; both have
  // a null hit.
  if (slot < touchHits_.size() && touchHits_[slot].known) return touchHits_[slot].hit;
  BoxCollider2D* hit = nullptr;
  if (Camera* camera = world_.mainCamera()) {
    Vec2 screen = input.GetTouch(index).position;
    Vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    hit = OverlapPoint({at.x, at.y});
  }
  // Asking for touch 2 first makes three slots, with 0 and 1 still unknown.
  if (touchHits_.size() <= slot) touchHits_.resize(slot + 1);
  touchHits_[slot] = {true, hit};
  return hit;
}

// ---- rigid body ----

RigidBody2D::RigidBody2D() = default;
// The body, the pending torque and the step angles stay at their defaults. A copied body pointer
// would be destroyed by both components.
RigidBody2D::RigidBody2D(const RigidBody2D& o)
    : Component<RigidBody2D>(o),
      angularDrag(o.angularDrag),
      freezeRotation(o.freezeRotation),
      mass(o.mass),
      interpolate(o.interpolate) {}
RigidBody2D::~RigidBody2D() = default;

void RigidBody2D::OnEnable() {
  auto& impl = *world().physics().impl_;
  b2BodyDef def;
  def.type = b2_dynamicBody;
  Vec3 p = gameObject()->position();
  def.position.Set(p.x, p.y);
  def.angle = gameObject()->localEulerAngles.z * kDegToRad;
  def.angularDamping = angularDrag;
  def.fixedRotation = freezeRotation;
  def.gravityScale = 0.0f;
  b2Body* body = impl.world.CreateBody(&def);
  // Must be set before ApplyMass, which does nothing while body_ is null.
  body_ = body;
  ApplyMass();
  // Equal values keep the first Step from seeing a turn made by hand, and give interpolation no
  // difference to show yet.
  lastAngle_ = stepFrom_ = stepTo_ = gameObject()->localEulerAngles.z;
  impl.bodies.push_back(this);
}

void RigidBody2D::OnDisable() {
  // OnDestroy comes through here too, so a component already disabled arrives with no body.
  if (!body_) return;
  auto& impl = *world().physics().impl_;
  impl.world.DestroyBody(static_cast<b2Body*>(body_));
  body_ = nullptr;
  std::erase(impl.bodies, this);
}

void RigidBody2D::OnDestroy() { OnDisable(); }

void RigidBody2D::ApplyMass() {
  auto* body = static_cast<b2Body*>(body_);
  if (!body) return;
  b2MassData md;
  md.mass = mass;
  md.center.SetZero();
  md.I = mass * 0.5f;  // a disc of radius 1
  body->SetMassData(&md);
  appliedMass_ = mass;
}

void RigidBody2D::AddTorque(float torque) {
  // Box2D gathers torque until its next step, so a call in a frame without a fixed step still
  // counts. Without a body the torque waits in pendingTorque_.
  if (auto* b = static_cast<b2Body*>(body_)) b->ApplyTorque(torque, true);
  else pendingTorque_ += torque;
}

float RigidBody2D::angularVelocity() const {
  auto* b = static_cast<b2Body*>(body_);
  return b ? b->GetAngularVelocity() / kDegToRad : 0.0f;
}

void RigidBody2D::SetAngularVelocity(float dps) {
  if (auto* b = static_cast<b2Body*>(body_)) b->SetAngularVelocity(dps * kDegToRad);
}

void PhysicsWorld::Step(World& world, float dt) {
  // Returning before time is added means no backlog of steps builds up while there are no bodies.
  if (impl_->bodies.empty()) return;
  float step = world.time.fixedDeltaTime;
  accumulator_ += dt;
  for (RigidBody2D* rb : impl_->bodies) {
    // Code that turned the object by hand moves the body with it.
    const float z = rb->gameObject()->localEulerAngles.z;
    // An exact comparison works because lastAngle_ is a copy of the value written to the object.
    if (z != rb->lastAngle_) {
      auto* b = static_cast<b2Body*>(rb->body_);
      b->SetTransform(b->GetPosition(), z * kDegToRad);
      // Resetting both ends stops interpolation from sweeping back through the old angle.
      rb->stepFrom_ = rb->stepTo_ = rb->lastAngle_ = z;
    }
  }
  // With a step of 0.02, 0.005 left over and a dt of 0.04, two steps run and about 0.005 remains
  // for the next frame.
  while (accumulator_ >= step) {
    accumulator_ -= step;
    for (RigidBody2D* rb : impl_->bodies) {
      auto* b = static_cast<b2Body*>(rb->body_);
      if (rb->freezeRotation != b->IsFixedRotation()) {
        // Box2D works the mass out anew when the freeze changes (from no shapes: none).
        b->SetFixedRotation(rb->freezeRotation);
        rb->ApplyMass();
      }
      if (rb->mass != rb->appliedMass_) rb->ApplyMass();
      b->SetAngularDamping(rb->angularDrag);
      if (rb->pendingTorque_ != 0.0f) {
        b->ApplyTorque(rb->pendingTorque_, true);
        rb->pendingTorque_ = 0.0f;
      }
      // Overwritten on each pass, so after several steps in a frame it holds the angle before the
      // last one.
      rb->stepFrom_ = b->GetAngle() / kDegToRad;
    }
    // The last two arguments are Box2D's velocity and position iteration counts.
    impl_->world.Step(step, 8, 3);
    for (RigidBody2D* rb : impl_->bodies)
      rb->stepTo_ = static_cast<b2Body*>(rb->body_)->GetAngle() / kDegToRad;
  }
  const float between = step > 0 ? accumulator_ / step : 0.0f;
  for (RigidBody2D* rb : impl_->bodies) {
    // With a quarter of a step left over, 10 degrees before and 14 after the last step show as 11.
    const float deg = rb->interpolate ? Lerp(rb->stepFrom_, rb->stepTo_, between) : rb->stepTo_;
    rb->gameObject()->localEulerAngles.z = deg;
    rb->lastAngle_ = deg;
  }
}

}  // namespace engine
