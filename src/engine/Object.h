// Scene objects and their components.
//
// A GameObject has a name, an active flag, a parent and children, a local
// transform (position, Euler rotation in degrees, scale) and components.
// Components derive from Behaviour and get the life-cycle calls:
//   Awake      once, when the object is first active (after its scene is built)
//   OnEnable   every time the component becomes active and enabled
//   Start      once, before its first Update
//   Update     every frame while active and enabled
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when the object or component is destroyed
//   OnApplicationPause(bool)  when the app is paused and resumed
// Objects are destroyed at the end of the frame in which Destroy is called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Colored.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class World;
class GameObject;
class Behaviour;

// Maps originals to copies while an object is copied, so that a copied
// component can point its handles at the copied objects.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  template <class T>
  void Remap(Ref<T>& ref) const {
    T* target = ref.get();
    if (!target) return;
    auto it = map_.find(static_cast<const Object*>(target));
    if (it != map_.end()) ref = Ref<T>(static_cast<T*>(it->second));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class Behaviour : public Object {
 public:
  Behaviour() = default;
  // Copying a component copies its settings, never its running state.
  Behaviour(const Behaviour& o) : Object(o), enabled_(o.enabled_), methods_(o.methods_) {}
  Behaviour& operator=(const Behaviour&) = delete;
  ~Behaviour() override = default;

  GameObject* gameObject() const { return gameObject_; }
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Life cycle; see the file comment.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}

  // Runs a sequence owned by this component (see Routine.h).
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // Calls the method registered under `name` after `delay` seconds of game time.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float interval);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Calls a registered method now; false when there is none by that name.
  bool CallMethod(std::string_view name);
  bool HasMethod(std::string_view name) const;

  virtual std::shared_ptr<Behaviour> Clone() const = 0;
  // Called on a copy, after the whole object tree was copied.
  virtual void OnCloned(const CloneMap& map) {}
  // The component's colour, which animation states fade and tint; nullptr
  // when it has none. Components made with Component<> answer without a cast.
  virtual Colored* AsColored() { return dynamic_cast<Colored*>(this); }

 protected:
  // Registers a method for Invoke and animation events, by name.
  template <class D>
  void Expose(std::string name, void (D::*method)()) {
    methods_.emplace_back(std::move(name), [method](Behaviour& self) { (static_cast<D&>(self).*method)(); });
  }

 private:
  friend class GameObject;
  friend class World;
  friend struct FrameLists;
  // Whether the class has an Update of its own; only those are put on the
  // frame's update list. Unknown here: assume it does.
  virtual bool HasOwnUpdate() const { return true; }
  // What the frame lists need to know of the class (drawn, canvas, ...),
  // worked out on first need; see FrameLists.cpp.
  mutable std::uint8_t kinds_ = 0;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable was called and OnDisable has not been since
  std::vector<std::pair<std::string, std::function<void(Behaviour&)>>> methods_;
};

// Base for concrete components: gives them the copy that templates need.
template <class D, class Base = Behaviour>
class Component : public Base {
 public:
  using Base::Base;
  std::shared_ptr<Behaviour> Clone() const override { return std::make_shared<D>(static_cast<const D&>(*this)); }
  Colored* AsColored() override {
    if constexpr (std::is_base_of_v<Colored, D>)
      return static_cast<D*>(this);
    else
      return nullptr;
  }

 private:
  // An Update that D (or a class between it and Behaviour) declares. One D
  // keeps out of reach from here counts as its own, to be safe, and so does
  // any class derived from D, which may add one.
  bool HasOwnUpdate() const override {
    if (typeid(*this) != typeid(D)) return true;
    if constexpr (requires { &D::Update; })
      return !std::is_same_v<decltype(&D::Update), void (Behaviour::*)()>;
    else
      return true;
  }
};

class GameObject : public Object {
 public:
  GameObject(World* world, std::string name);
  ~GameObject() override;

  std::string name;
  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees
  Vec3 localScale{1.0f, 1.0f, 1.0f};

  World& world() const { return *world_; }
  Ref<GameObject> ref() { return Ref<GameObject>(this); }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  int childCount() const { return int(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under `parent` (nullptr: to the scene root). When
  // `keepWorldPosition` the object stays where it is on screen.
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  int siblingIndex() const;
  void SetAsLastSibling();
  // A descendant by slash-separated path of names ("Cards/Back").
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject* ancestor) const;

  // Activity.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // Transform in world (or canvas) space.
  Affine LocalMatrix() const { return Affine::Make(localPosition, localEulerAngles, localScale); }
  Affine WorldMatrix() const;
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf()) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  const std::vector<std::shared_ptr<Behaviour>>& components() const { return components_; }

  // Calls the method `name` on every component that has one. False when none did.
  bool SendMessage(std::string_view name);

 private:
  friend class World;
  friend class Behaviour;
  void Attach(std::shared_ptr<Behaviour> c);
  // `self`: this object's own flag just changed (it is then walked even though
  // it is now off); children follow only while their own flag is on.
  void SetActiveRecursive(bool becameActive, bool self = false);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf()) ch->CollectInChildren(out, includeInactive);
  }

  World* world_;
  GameObject* parent_ = nullptr;
  bool active_ = true;
  bool persistent_ = false;
  bool destroyQueued_ = false;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Behaviour>> components_;
};

}  // namespace engine
