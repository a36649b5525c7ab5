#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

Transform& Component::transform() const { return _owner->transform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  World::Current().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _owner && _owner->ActiveInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
  if (!_enableNotified) {
    // A sequence on an inactive owner would never be stopped by its OnDisable.
    Log::Warning(std::string("StartCoroutine on an inactive component: ") +
                 std::string(TypeName()));
    return {};
  }
  return World::Current().coroutines().Start(std::move(routine), Id());
}

void Component::StopCoroutine(Coroutine coroutine) {
  World::Current().coroutines().Stop(coroutine);
}

void Component::StopAllCoroutines() { World::Current().coroutines().StopAllOwnedBy(Id()); }

}  // namespace engine
