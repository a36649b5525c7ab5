#pragma once
// A scene object: a name, a tag, an active flag, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace engine {

using SceneHandle = int;  // index into the world's scenes; see SceneManager
inline constexpr SceneHandle kPersistentScene = -1;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name);
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  bool ActiveSelf() const { return _activeSelf; }
  /// Kept between changes: any SetActive or SetParent anywhere starts a new epoch.
  bool ActiveInHierarchy() const {
    if (_activeAt == s_activeEpoch) return _activeInHierarchy;
    return RefreshActive();
  }
  /// Called whenever an active flag or a parent changes.
  static void HierarchyChanged() { ++s_activeEpoch; }
  /// Activation runs Awake (first time) and OnEnable; deactivation runs OnDisable and stops
  /// the timed sequences of every component below.
  void SetActive(bool active);

  Transform& transform() const { return *_transform; }
  SceneHandle Scene() const { return _scene; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
  }

  /// First component of type T (or derived from it) on this object, or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (T* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
      if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
  }

  /// This object first, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : _transform->Children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = _transform; t; t = t->Parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// Every hook (detail::k...Hook) some component of this object has had: when a bit is
  /// missing, no component here has that hook.
  unsigned Hooks() const { return _hooks; }
  /// Moves on whenever some object gains a hook: hooks read before are still all there is
  /// while it has not moved.
  static uint64_t HookGrowth() { return s_hookGrowth; }

 private:
  friend class World;
  void AttachComponent(std::unique_ptr<Component> component);
  bool RefreshActive() const;

  static inline uint64_t s_activeEpoch = 1;
  static inline uint64_t s_hookGrowth = 0;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : _components) {
      if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    for (Transform* child : _transform->Children()) {
      child->gameObject().CollectInChildren(out, includeInactive);
    }
  }

  // What every frame reads first, next to the object's identity.
  Transform* _transform = nullptr;  // always _components[0]
  uint64_t _order = 0;              // creation order in its world, for searches by name
  mutable uint64_t _activeAt = 0;   // s_activeEpoch when _activeInHierarchy was found
  bool _activeSelf = true;
  mutable bool _activeInHierarchy = false;
  SceneHandle _scene = 0;
  unsigned _hooks = 0;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
  std::string _tag = "Untagged";
};

}  // namespace engine
