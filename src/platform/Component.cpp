/*
 * Numbers component classes on request and passes enabling and timed sequences on to the current
 * world, which files sequences under the component's Id.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

std::vector<const std::type_info*>& detail::ComponentTypes() {
  static auto* types = new std::vector<const std::type_info*>();  // never freed: see CastTable
  return *types;
}

// The number is the class's place in the list, and cast tables and each class's static index rely
// on it, so entries must not be removed or reordered.
uint32_t detail::ComponentTypeIndex(const std::type_info& type) {
  std::vector<const std::type_info*>& types = ComponentTypes();
  for (size_t i = 0; i < types.size(); ++i) {
    if (*types[i] == type) return uint32_t(i);
  }
  types.push_back(&type);
  return uint32_t(types.size() - 1);
}

Transform& Component::transform() const { return _owner->transform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Set before the call, so the world already sees the new state.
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
    // The empty handle means nothing was started.
    return {};
  }
  return World::Current().coroutines().Start(std::move(routine), Id());
}

void Component::StopCoroutine(Coroutine coroutine) {
  World::Current().coroutines().Stop(coroutine);
}

void Component::StopAllCoroutines() { World::Current().coroutines().StopAllOwnedBy(Id()); }

}  // namespace engine
