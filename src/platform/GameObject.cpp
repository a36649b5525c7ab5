/*
 * Handles renaming, activation and attachment of components, and tells the current world about
 * them. Whether an object is active in the hierarchy is cached per object and worked out again
 * through its parents once the shared epoch has moved.
 */
#include "platform/GameObject.h"

#include "platform/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}
GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
  if (name == _name) return;
  // With a nonzero order the world gets the new name while this object still holds the old one.
  if (_order != 0) {
    World::Current().OnRenamed(*this, std::move(name));
  } else {
    _name = std::move(name);
  }
}

bool GameObject::RefreshActive() const {
  const Transform* parent = _transform ? _transform->Parent() : nullptr;
  _activeInHierarchy = _activeSelf && (!parent || parent->gameObject().ActiveInHierarchy());
  _activeAt = s_activeEpoch;
  return _activeInHierarchy;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Read before the flag flips, so the world learns the old state; the epoch moves before the
  // world is told, so it does not read stale caches.
  bool was = ActiveInHierarchy();
  _activeSelf = active;
  HierarchyChanged();
  World::Current().OnActiveChanged(*this, was);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref._owner = this;
  _components.push_back(std::move(component));
  // The cast is unchecked, so the first component attached must be a Transform.
  if (!_transform) _transform = static_cast<Transform*>(&ref);
  World::Current().OnComponentAttached(ref);
}

}  // namespace engine
