/*
 * Owns a coroutine frame until it is released, and records on the promise what a suspended
 * sequence waits for. Each awaiter calls SuspendOn; the scheduler later checks the promise against
 * its frame and clocks to decide when to resume.
 */
#include "platform/Coroutine.h"

#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
  // A failing sequence ends; the game goes on.
  try {
    // Rethrows the exception in flight so the handlers can see its type.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("a timed sequence failed: ") + e.what());
  } catch (...) {
    Log::Error("a timed sequence failed");
  }
}

void detail::SuspendOn(Routine::promise_type& promise, WaitKind kind, double seconds) {
  const Clock& clock = World::Current().clock();
  promise.wait = kind;
  promise.suspendedFrame = clock.frameCount;
  // Drops the condition of an earlier wait; WaitUntil sets its own after this call returns.
  promise.condition = nullptr;
  if (kind == WaitKind::GameSeconds) promise.resumeAt = clock.time + seconds;
  if (kind == WaitKind::RealSeconds) promise.resumeAt = clock.unscaledTime + seconds;
}

}  // namespace engine
