#include "core/publisher/Run.h"

#include <cassert>

#include "platform/World.h"

namespace {
engine::Routine AfterRoutine(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds{seconds};
  action();
}
}  // namespace

engine::Coroutine Run::After(float seconds, std::function<void()> action) {
  assert(engine::World::HasCurrent() && "Run::After needs a current engine::World");
  assert(action && "Run::After was given an empty action");
  if (!(seconds >= 0)) seconds = 0;  // negative or NaN
  return engine::World::Current().coroutines().Start(AfterRoutine(seconds, std::move(action)),
                                                     engine::ObjectId{});
}
