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
  explicit Ref(const std::shared_ptr<T>& p) : ptr_(p), raw_(p.get()) {}
  // From a raw pointer to a live object (or nullptr).
  Ref(T* p) {
    if (p) {
      ptr_ = std::static_pointer_cast<T>(
          std::const_pointer_cast<Object>(static_cast<const Object*>(p)->shared_from_this()));
      raw_ = p;
    }
  }
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& o) : ptr_(o.weak()), raw_(o.ptr_.expired() ? nullptr : o.raw_) {}

  // The target, or nullptr when there is none or it has been destroyed.
  // The pointer stays valid until the end of the current frame.
  T* get() const {
    // Asking whether the target still lives costs a read, where taking a
    // share of it (lock) costs two atomic updates: handles are read often.
    if (!raw_ || ptr_.expired() || static_cast<const Object*>(raw_)->destroyed()) return nullptr;
    return raw_;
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
  void reset() {
    ptr_.reset();
    raw_ = nullptr;
  }
  const std::weak_ptr<T>& weak() const { return ptr_; }

 private:
  template <class U>
  friend class Ref;
  std::weak_ptr<T> ptr_;
  T* raw_ = nullptr;  // read only while ptr_ has not expired
};

}  // namespace engine
