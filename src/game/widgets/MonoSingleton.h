// Base of the scene components the game wants exactly once per run: placed
// in a scene that is loaded once, or created on first use. T names itself
// with `static constexpr const char* kSingletonName`.
//
//   class AnalyticsManager : public engine::Component<AnalyticsManager, MonoSingleton<AnalyticsManager>>
#pragma once

#include <mutex>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

template <class T>
class MonoSingleton : public engine::Behaviour {
 public:
  // The registered instance, found in the loaded scenes or created as a
  // temporary object; nullptr once the registered one has been destroyed.
  static T* Instance(engine::World& world) { return GetInstance(world); }

  static T* GetInstance(engine::World& world) {
    if (applicationIsQuitting) return nullptr;
    if (!_instance) {
      if (T* found = world.FindObjectOfType<T>()) Register(found);
      {
        std::lock_guard<std::mutex> hold(_lock);
        if (!_instance) {
          engine::LogInfo(std::string("No instance of ") + T::kSingletonName + ", a temporary one is created.");
          auto* object = world.CreateObject(std::string("Temp Instance of ") + T::kSingletonName);
          object->template AddComponent<T>();  // registers itself when it wakes
          if (!_instance) Register(object->template GetComponent<T>());
        }
      }
      if (T* instance = _instance.get()) instance->Init();
    }
    return _instance.get();
  }

  // Forgets the class's instance and quitting state, as at the start of a
  // new run; for tests that run several worlds in one process.
  static void ResetForNewRun() {
    _instance.reset();
    applicationIsQuitting = false;
  }

  // One-time set-up of the derived class.
  virtual void Init() {}

  void Awake() override {
    if (T* registered = _instance.get(); registered && registered != this) {
      // A second object of the class: it removes its whole object at once.
      duplicate_ = true;
      SetEnabled(false);
      world().Destroy(gameObject());
      return;
    }
    if (!_instance) {
      Register(static_cast<T*>(this));
      Init();
    }
  }

  void OnDestroy() override {
    // Only the registered instance's end closes the class for the run; a
    // duplicate removing itself must not switch the real one off.
    if (!duplicate_ && _instance.get() == this) {
      applicationIsQuitting = true;
      _instance.reset();
    }
  }

 protected:
  static void Register(T* instance) {
    _instance = engine::Ref<T>(instance);
    instance->world().DontDestroyOnLoad(instance->gameObject());
  }

  inline static engine::Ref<T> _instance;
  inline static std::mutex _lock;
  inline static bool applicationIsQuitting = false;

 private:
  bool duplicate_ = false;
};

}  // namespace game
