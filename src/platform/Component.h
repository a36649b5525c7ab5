#pragma once
// Base of every scene component. The world calls the hooks in a fixed order each frame:
// fixed updates (with trigger reports) -> start / update -> timed sequences and tweens ->
// late update -> drawing -> end of frame (removals, scene loads).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Coroutine.h"
#include "platform/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *_owner; }
  Transform& transform() const;

  bool Enabled() const { return _enabled; }
  /// Switching a component off calls OnDisable and stops its timed sequences.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine coroutine);
  void StopAllCoroutines();

  /// A copy of this component with every field, for templates (see ENGINE_COMPONENT).
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual std::string_view TypeName() const = 0;
  /// A number for the class, given the first time it is asked for (see ComponentCast).
  virtual uint32_t TypeIndex() const = 0;
  static constexpr uint32_t kNoClassIndex = UINT32_MAX;
  /// TypeIndex() once the world registered the component, when the class declared
  /// ENGINE_COMPONENT itself (a class that did not shares its base's number); else none.
  uint32_t ClassIndex() const { return _classIndex; }
  /// Which of FixedUpdate, Update, LateUpdate and the trigger reports the class overrides
  /// (see ENGINE_COMPONENT), so the world calls each hook only on components that have it.
  virtual unsigned FrameHooks() const = 0;

  // Lifecycle hooks, called by the world only.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  Component() = default;
  Component(const Component& other) : Object(other), _enabled(other._enabled) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class World;
  friend class GameObject;
  // The flags first: they fill the end of Object, so the fields a frame reads of a transform
  // or a collider share the object's first cache line.
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableNotified = false;  // OnEnable called and not yet matched by OnDisable
  bool _destroyNotified = false;
  GameObject* _owner = nullptr;  // the owner outlives its components
  uint64_t _sequence = 0;        // order of registration in its world
  uint32_t _classIndex = kNoClassIndex;
};

namespace detail {

inline constexpr unsigned kFixedUpdateHook = 1;
inline constexpr unsigned kUpdateHook = 2;
inline constexpr unsigned kLateUpdateHook = 4;
inline constexpr unsigned kTriggerEnterHook = 8;
inline constexpr unsigned kTriggerStayHook = 16;
inline constexpr unsigned kTriggerExitHook = 32;

// A hook a class does not override is still Component's own member.
template <class F, class U, class L>
constexpr unsigned HooksOf(void (F::*)(), void (U::*)(), void (L::*)()) {
  return (std::is_same_v<F, Component> ? 0u : kFixedUpdateHook) |
         (std::is_same_v<U, Component> ? 0u : kUpdateHook) |
         (std::is_same_v<L, Component> ? 0u : kLateUpdateHook);
}
template <class E, class S, class X>
constexpr unsigned TriggerHooksOf(void (E::*)(Collider&), void (S::*)(Collider&),
                                  void (X::*)(Collider&)) {
  return (std::is_same_v<E, Component> ? 0u : kTriggerEnterHook) |
         (std::is_same_v<S, Component> ? 0u : kTriggerStayHook) |
         (std::is_same_v<X, Component> ? 0u : kTriggerExitHook);
}

/// The number for a component class: the same on every call for one class.
uint32_t ComponentTypeIndex(const std::type_info& type);
/// Every class given a number, by number.
std::vector<const std::type_info*>& ComponentTypes();
/// The class a number was given to.
inline const std::type_info* ComponentTypeOf(uint32_t index) {
  const std::vector<const std::type_info*>& types = ComponentTypes();
  return index < types.size() ? types[index] : nullptr;
}

/// By class number: 1 when that class is a T, 0 when not, -1 not asked yet. A plain global
/// that is never freed, so it outlives every static that might still look a component up
/// at exit.
struct CastTable {
  int8_t* known = nullptr;
  uint32_t size = 0;
};
template <class T>
inline CastTable g_castTable;

/// Asks dynamic_cast once for the class `type` and keeps the answer.
template <class T>
T* LearnCast(Component* component, uint32_t type) {
  T* cast = dynamic_cast<T*>(component);
  CastTable& table = g_castTable<T>;
  if (type >= table.size) {
    const uint32_t size = std::max(type + 1, table.size * 2);
    auto* grown = new int8_t[size];
    std::fill(grown, grown + size, int8_t(-1));
    std::copy(table.known, table.known + table.size, grown);
    delete[] table.known;
    table.known = grown;
    table.size = size;
  }
  table.known[type] = cast ? 1 : 0;
  return cast;
}

}  // namespace detail

/// `component` as a T when it is one, else null: dynamic_cast's answer, asked once per class
/// and then read from a table (a lookup by type runs many times a frame).
template <class T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    const uint32_t type = component->ClassIndex();
    if (type != Component::kNoClassIndex) {
      const detail::CastTable& table = detail::g_castTable<T>;
      if (type < table.size && table.known[type] >= 0) {
        return table.known[type] ? static_cast<T*>(component) : nullptr;
      }
      return detail::LearnCast<T>(component, type);
    }
  }
  return dynamic_cast<T*>(component);
}

}  // namespace engine

/// Declares the copy, type-name and frame-hook queries of a component class. Put it first in
/// the class.
#define ENGINE_COMPONENT(Type)                                                             \
 public:                                                                                   \
  std::unique_ptr<engine::Component> Clone() const override {                              \
    return std::make_unique<Type>(*this);                                                  \
  }                                                                                        \
  std::string_view TypeName() const override { return #Type; }                             \
  uint32_t TypeIndex() const override {                                                    \
    static const uint32_t index = engine::detail::ComponentTypeIndex(typeid(Type));        \
    return index;                                                                          \
  }                                                                                        \
  unsigned FrameHooks() const override {                                                   \
    return engine::detail::HooksOf(&Type::FixedUpdate, &Type::Update, &Type::LateUpdate) | \
           engine::detail::TriggerHooksOf(&Type::OnTriggerEnter, &Type::OnTriggerStay,     \
                                          &Type::OnTriggerExit);                           \
  }                                                                                        \
                                                                                           \
 private:
