// Weak handles to objects and components that may be destroyed. A handle
// reads as empty once its target has been destroyed (at the end of the frame
// in which Destroy was called), whoever else still holds it.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a handle can point at.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  bool destroyed() const { return destroyed_; }

 protected:
  Object() = default;
  Object(const Object&) : std::enable_shared_from_this<Object>() {}
  Object& operator=(const Object&) { return *this; }

 private:
  friend class World;
  friend class GameObject;
  bool destroyed_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
  // From a raw pointer to a live object (or nullptr).
  Ref(T* p) {
    if (p) ptr_ = std::static_pointer_cast<T>(std::const_pointer_cast<Object>(
                 static_cast<const Object*>(p)->shared_from_this()));
  }
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& o) : ptr_(o.weak()) {}

  // The target, or nullptr when there is none or it has been destroyed.
  // The pointer stays valid until the end of the current frame.
  T* get() const {
    auto sp = ptr_.lock();
    if (!sp || static_cast<const Object*>(sp.get())->destroyed()) return nullptr;
    return sp.get();
  }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferencing an empty handle");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { ptr_.reset(); }
  const std::weak_ptr<T>& weak() const { return ptr_; }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
