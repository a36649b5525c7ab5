/*
 * Clamps the delay and hands the action to the world's CoroutineHelper.
 */
#include "core/publisher/Run.h"

#include <cassert>

#include "core/publisher/CoroutineHelper.h"
#include "platform/World.h"

engine::Coroutine Run::After(float seconds, std::function<void()> action) {
  assert(engine::World::HasCurrent() && "Run::After needs a current engine::World");
  assert(action && "Run::After was given an empty action");
  // Written as a negated test because NaN < 0 is false and would let NaN through.
  if (!(seconds >= 0)) seconds = 0;  // negative or NaN
  return CoroutineHelper::Instance().RunAfter(seconds, std::move(action));
}
