/*
 * Runs delayed actions as coroutines on one shared component, found or made on demand, and counts
 * those still waiting.
 */
#include "core/publisher/CoroutineHelper.h"

#include <cassert>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace {
engine::Ref<CoroutineHelper> g_helper;  // reads empty once it, or its world, is gone
}  // namespace

CoroutineHelper& CoroutineHelper::Instance() {
  assert(engine::World::HasCurrent() && "CoroutineHelper needs a current engine::World");
  // A helper may still be reachable though already destroyed, hence both tests.
  if (CoroutineHelper* helper = g_helper.Get(); helper && !helper->IsDestroyed()) return *helper;
  engine::World& world = engine::World::Current();
  engine::GameObject& object = world.CreateGameObject("CoroutineHelper");
  world.DontDestroyOnLoad(object);
  CoroutineHelper& helper = object.AddComponent<CoroutineHelper>();
  g_helper = helper;
  return helper;
}

engine::Coroutine CoroutineHelper::RunAfter(float seconds, std::function<void()> action) {
  ++_scheduled;
  return StartCoroutine(After(seconds, std::move(action)));
}

// Both parameters are taken by value: the coroutine outlives the call, and references could
// dangle.
engine::Routine CoroutineHelper::After(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds{seconds};
  // Counted down first, so an action that throws cannot leave the count too high.
  --_scheduled;
  action();
}
