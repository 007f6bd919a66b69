// Timed sequences as C++20 coroutines. A component starts one with
// StartCoroutine(MySequence()); it runs at once up to its first wait and is
// then resumed by the world once per frame, after Update, when its wait is
// over. Every wait is in game time (scaled by the time scale). Sequences are
// stopped, mid-wait, when their component is disabled or destroyed.
//
//   engine::Routine Deal() {
//     co_await engine::WaitForSeconds{0.6f};
//     co_await engine::NextFrame{};
//     co_await OtherSequence();   // runs the other sequence to its end
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class World;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    World* world = nullptr;
    double wakeTime = -1.0;         // game time at which a WaitForSeconds ends
    bool realtime = false;          // wakeTime is in unscaled seconds
    std::uint64_t wakeFrame = 0;    // frame number at which a NextFrame ends
    std::function<bool()> until;    // WaitUntil predicate
    Handle child;                   // the nested sequence being awaited
    Handle parent;                  // the sequence awaiting this one

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        Handle parent = h.promise().parent;
        if (parent) {
          parent.promise().child = {};
          return parent;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return bool(handle_); }

  // Awaiting a sequence from another runs it to its end first.
  struct Awaiter {
    Routine& self;
    bool await_ready() const noexcept { return !self.handle_ || self.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
      self.handle_.promise().parent = parent;
      self.handle_.promise().world = parent.promise().world;
      parent.promise().child = self.handle_;
      return self.handle_;
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & { return Awaiter{*this}; }
  Awaiter operator co_await() && { return Awaiter{*this}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits the given number of seconds of game time.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits the given number of real (unscaled) seconds.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds; checked once per frame.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) { h.promise().until = std::move(predicate); }
  void await_resume() const noexcept {}
};

}  // namespace engine
