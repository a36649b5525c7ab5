#pragma once
// Identity of everything that lives in the scene. An object is named by an id with a
// generation: once the object is removed its slot's generation moves on, so every old id
// (and every Ref holding one) reads as empty at once.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is the null id

  bool IsNull() const { return generation == 0; }
  uint64_t Key() const { return (uint64_t(index) << 32) | generation; }
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
 public:
  virtual ~Object() = default;

  ObjectId Id() const { return _id; }
  /// True from the Destroy call until the object is removed at the end of the frame.
  bool IsDestroyed() const { return _destroyMarked; }

 protected:
  Object() = default;
  // A copy is a new object: it gets its own identity when it is registered.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }

 private:
  friend class World;
  ObjectId _id;
  bool _destroyMarked = false;
};

namespace detail {
/// One entry of a world's table of live objects.
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 0;  // 0: free (no id has generation 0, so nothing resolves here)
};
/// The current world's table (see World), read by every Ref on every use.
inline const ObjectSlot* g_objectSlots = nullptr;
inline size_t g_objectSlotCount = 0;
}  // namespace detail

/// The live object behind an id in the current world, or null.
inline Object* ResolveObject(ObjectId id) {
  if (id.index >= detail::g_objectSlotCount) return nullptr;
  const detail::ObjectSlot& slot = detail::g_objectSlots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

namespace detail {
/// While a template is being copied, ids that point inside it map to the copy's own ids.
ObjectId RemapForClone(ObjectId id);
}  // namespace detail

/// A reference that reads as empty once its object has been removed. Safe to keep across
/// frames, scene loads and copies; copying a template remaps references inside it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
  Ref(T& object) : _id(static_cast<const Object&>(object).Id()) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
      : _id(detail::RemapForClone(other.Id())) {}
  Ref(const Ref& other) : _id(detail::RemapForClone(other._id)) {}
  Ref& operator=(const Ref& other) = default;

  /// The object, or null when it no longer exists.
  T* Get() const {
    Object* object = ResolveObject(_id);
    return object ? static_cast<T*>(object) : nullptr;
  }
  T* operator->() const {
    T* object = Get();
    assert(object && "Ref used after its object was destroyed: test it before use");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return _id; }
  void Reset() { _id = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }

 private:
  ObjectId _id;
};

/// A reference to an interface `I` that some scene object implements (a port a lower layer
/// declares and a higher one fills in). Reads as empty once that object is removed, and is
/// remapped like a Ref when a template is copied.
template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}
  template <class T>
  requires std::is_base_of_v<I, T> && std::is_base_of_v<Object, T> InterfaceRef(T& object)
      : _object(static_cast<Object*>(&object)) {}
  template <class T>
  requires std::is_base_of_v<I, T> && std::is_base_of_v<Object, T> InterfaceRef(T* object)
      : _object(object ? static_cast<Object*>(object) : nullptr) {}

  /// The interface, or null when its object no longer exists.
  I* Get() const { return dynamic_cast<I*>(_object.Get()); }
  I* operator->() const {
    I* target = Get();
    assert(target && "InterfaceRef used after its object was destroyed: test it before use");
    return target;
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Ref<Object> _object;
};

/// A Ref of a more derived type, when the object is of that type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  size_t operator()(const engine::ObjectId& id) const noexcept {
    return std::hash<uint64_t>{}(id.Key());
  }
};
