#pragma once
// Timed sequences as C++20 coroutines. A sequence belongs to a component and ends with it:
// when the owner is disabled or destroyed it is never resumed again.
//
//   engine::Routine Blink(engine::Component& self) {
//     co_await engine::WaitForSeconds{0.5f};
//     co_await engine::WaitUntil{[&] { return ready; }};
//   }
//   StartCoroutine(Blink(*this));
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/CoroutineSupport.h"

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;         // game or real seconds, by `wait`
    int64_t suspendedFrame = 0;  // a wait never ends in the frame it started
    std::function<bool()> condition;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  Handle _handle;
};

namespace detail {
void SuspendOn(Routine::promise_type& promise, WaitKind kind, double seconds);
}

/// Waits N seconds of game time (stops while the time scale is 0).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h.promise(), WaitKind::GameSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

/// Waits N seconds of real time (goes on while the game is paused).
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h.promise(), WaitKind::RealSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

/// Resumes in the next frame, after the updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h.promise(), WaitKind::NextFrame, 0);
  }
  void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after drawing.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h.promise(), WaitKind::EndOfFrame, 0);
  }
  void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which the condition holds (tested once per frame).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h.promise(), WaitKind::Until, 0);
    h.promise().condition = condition;
  }
  void await_resume() const noexcept {}
};

/// Names a started sequence so that it can be stopped or asked about.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
