/*
 * Keeps the object tree and the life cycle of its components in step. Changes to the tree, a flag
 * or a component list are reported to the World, and a change of effective activity then walks
 * down the tree, calling Awake, OnEnable and OnDisable as needed. Two flags on each component,
 * awoken_ and live_, keep those calls from being repeated. Parents own their children through
 * shared pointers, while the link back to the parent is a plain pointer. Coroutines and delayed
 * calls are handed to the World with the component as their owner.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// ---- Behaviour ----

World& Behaviour::world() const { return gameObject_->world(); }

const std::string& Behaviour::name() const { return gameObject_->name; }

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && !destroyed() && gameObject_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (gameObject_) world().TreeChanged();
  // On an inactive object, or before Awake, only the flag changes; SetActiveRecursive reads it
  // later and makes the OnEnable call then.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (on && !live_) {
    // Set before the callback, so that an OnEnable which disables its own component gets a
    // matching OnDisable instead of being skipped.
    live_ = true;
    OnEnable();
  } else if (!on && live_) {
    live_ = false;
    world().StopRoutines(this);
    OnDisable();
  }
}

void Behaviour::StartCoroutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    LogError("Coroutine couldn't be started because \"" + name() + "\" is inactive");
    return;
  }
  world().StartRoutine(this, std::move(routine));
}

void Behaviour::StopAllCoroutines() { world().StopRoutines(this); }

void Behaviour::Invoke(std::string_view name, float delay) { world().AddInvoke(this, std::string(name), delay, -1.0); }

void Behaviour::InvokeRepeating(std::string_view name, float delay, float interval) {
  // The floor keeps an interval of zero or less from reaching the World, where Invoke passes -1
  // for a call without an interval.
  world().AddInvoke(this, std::string(name), delay, std::max(interval, 1e-4f));
}

void Behaviour::CancelInvoke() { world().CancelInvokes(this, {}, true); }

void Behaviour::CancelInvoke(std::string_view name) { world().CancelInvokes(this, name, false); }

bool Behaviour::IsInvoking(std::string_view name) const { return world().IsInvoking(this, name); }

bool Behaviour::CallMethod(std::string_view name) {
  // The first match wins: a name registered twice runs just the earlier method.
  for (auto& [n, fn] : methods_)
    if (n == name) {
      fn(*this);
      return true;
    }
  return false;
}

bool Behaviour::HasMethod(std::string_view name) const {
  return std::any_of(methods_.begin(), methods_.end(), [&](auto& m) { return m.first == name; });
}

// ---- GameObject ----

GameObject::GameObject(World* world, std::string n) : name(std::move(n)), world_(world) {}

GameObject::~GameObject() = default;

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= int(children_.size())) return nullptr;
  return children_[std::size_t(index)].get();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  // The walk starts at the object itself, so an object counts as its own child.
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (std::size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return int(i);
  return 0;
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
  if (it == sib.end() || it + 1 == sib.end()) return;
  world_->TreeChanged();
  // The parent's list may hold the last owning pointer, so this copy keeps the object alive
  // between the erase and the push_back.
  auto keep = *it;
  sib.erase(it);
  sib.push_back(std::move(keep));
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  // Each pass consumes one name: "Cards/Back" looks for Cards here, then for Back in it. There is
  // no backtracking, so of two children named Cards just the first one not destroyed is searched.
  // An empty path returns this object, and inactive objects are found too.
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name == part && !ch->destroyed()) {
        next = ch.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

Affine GameObject::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const GameObject* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec3 GameObject::position() const {
  Affine m = WorldMatrix();
  float z = localPosition.z;
  // Depth is a plain sum up the tree, untouched by the parents' scale or rotation. SetPosition
  // subtracts the parent's sum to match.
  for (const GameObject* p = parent_; p; p = p->parent_) z += p->localPosition.z;
  return {m.tx, m.ty, z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  // Under a parent flattened to no area the inverse is all zeros, so the local x and y become 0.
  Affine inv = parent_->WorldMatrix().Inverse();
  Vec2 p = inv.Apply(world.xy());
  localPosition = {p.x, p.y, world.z - parent_->position().z};
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale;
  // Multiplies the scales axis by axis and ignores rotation, so under a turned parent with unequal
  // scales it differs from what the matrix does.
  for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a loop
  bool wasActive = activeInHierarchy();
  // These world values follow parent_, so they must be read before the links change.
  Affine worldM = WorldMatrix();
  Vec3 worldPos = position();
  Vec3 worldScale = lossyScale();
  float worldAngle = worldM.AngleDeg();

  // Removing the object from its old list may drop the last other owner; this pointer keeps it
  // alive until the new list holds it.
  std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(shared_from_this());
  world_->TreeChanged();
  if (parent_) {
    std::erase_if(parent_->children_, [&](auto& c) { return c.get() == this; });
  } else {
    world_->DetachRoot(this);
  }
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(self);
  } else {
    world_->AttachRoot(self);
  }
  if (keepWorldPosition) {
    SetPosition(worldPos);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
    // A world scale of 3 under a parent scale of 2 becomes 1.5. A parent scale of 0 can't be
    // divided out, so that axis gets 0.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                  ps.z != 0 ? worldScale.z / ps.z : 0};
    float pa = newParent ? newParent->WorldMatrix().AngleDeg() : 0.0f;
    // Only the z angle is carried over, 30 degrees under a parent at 90 becoming -60; the local x
    // and y angles stay as they were.
    localEulerAngles.z = worldAngle - pa;
  }
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) SetActiveRecursive(nowActive);
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  bool wasActive = activeInHierarchy();
  active_ = on;
  world_->TreeChanged();
  bool nowActive = activeInHierarchy();
  // When switching off, active_ is already false here, so without `self` the walk would return at
  // once and no component would get OnDisable.
  if (wasActive != nowActive) SetActiveRecursive(nowActive, true);
}

void GameObject::SetActiveRecursive(bool becameActive, bool self) {
  // Only objects whose own flag is on change state with their parent; the
  // object switched off itself still tells its components.
  if ((!active_ && !self) || destroyed()) return;
  // Callbacks may add or remove components, so the loop runs over a copy, which also keeps each
  // component alive during its own call.
  auto comps = components_;
  for (auto& c : comps) {
    if (c->destroyed()) continue;
    if (becameActive) {
      if (!c->awoken_) {
        if (world_->sceneBuilding()) continue;  // woken once the scene is built
        c->awoken_ = true;
        c->Awake();
        world_->NoteAwake(c.get());
      }
      // Activity is asked again because Awake may have switched the object or this component off.
      if (c->enabled_ && !c->live_ && activeInHierarchy()) {
        c->live_ = true;
        c->OnEnable();
      }
    } else if (c->live_) {
      c->live_ = false;
      world_->StopRoutines(c.get());
      c->OnDisable();
    }
  }
  // Copied after the callbacks above, so children they added are walked as well.
  auto kids = children_;
  for (auto& ch : kids) ch->SetActiveRecursive(becameActive);
}

void GameObject::Attach(std::shared_ptr<Behaviour> c) {
  // The owner is set before the World hears of the component, because world() and name() go
  // through it.
  c->gameObject_ = this;
  Behaviour* raw = c.get();
  components_.push_back(std::move(c));
  world_->TreeChanged();
  world_->ComponentAttached(raw);
}

bool GameObject::SendMessage(std::string_view method) {
  bool any = false;
  auto comps = components_;
  // Inactive and disabled components receive the message too, and one that answers doesn't stop
  // the rest.
  for (auto& c : comps)
    if (!c->destroyed() && c->CallMethod(method)) any = true;
  return any;
}

}  // namespace engine
