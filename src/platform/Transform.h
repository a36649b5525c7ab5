#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// World values are kept from one read to the next: every change of a local pose or a parent
// takes a new stamp from one clock that only goes forward, so a value computed at clock T
// stays good while no transform up the chain has a stamp above T.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class Transform final : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  Transform() = default;
  // Copies take the local pose only; the hierarchy is rebuilt by whoever copies the tree.
  Transform(const Transform& other)
      : Component(other),
        _localPosition(other._localPosition),
        _localRotation(other._localRotation),
        _localScale(other._localScale) {}

  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vec3& p) { Assign(_localPosition, p); }
  Quat LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quat& q) { Assign(_localRotation, q); }
  Vec3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(const Vec3& s) { Assign(_localScale, s); }

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
  /// World scale as the product of the local scales (no shear).
  Vec3 LossyScale() const;

  Vec3 Forward() const { return Rotation() * Vectors::Forward; }
  Vec3 Right() const { return Rotation() * Vectors::Right; }
  Vec3 Up() const { return Rotation() * Vectors::Up; }

  Mat4 LocalToWorldMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
  void Rotate(const Vec3& degrees) { SetLocalRotation(_localRotation * EulerToQuat(degrees)); }

  Transform* Parent() const { return _parent; }
  /// Moves this transform under `parent` (null: the scene root). With `worldPositionStays`
  /// the world pose is kept, otherwise the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return _children.size(); }
  Transform& GetChild(size_t index) const { return *_children.at(index); }
  const std::vector<Transform*>& Children() const { return _children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  /// The clock's reading now: a value computed from the transforms now stays good while
  /// `UnchangedSince(reading)`.
  static uint64_t Clock() { return s_clock; }
  /// True when neither this transform nor any above it changed after `reading` of Clock().
  bool UnchangedSince(uint64_t reading) const {
    for (const Transform* t = this; t; t = t->_parent) {
      if (t->_stamp > reading) return false;
    }
    return true;
  }

 private:
  friend class World;
  void DetachFromParent();
  void Touch() { _stamp = ++s_clock; }
  /// Sets a local value; only a value that differs (to the bit) is a change, so what is set
  /// to the same every frame keeps the world values below it.
  template <class V>
  void Assign(V& field, const V& value) {
    if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
    field = value;
    Touch();
  }
  /// The world values, refreshed when the chain changed since they were computed.
  void Refresh() const;
  void RefreshTurn() const;
  const Mat4& WorldMatrix() const;

  static inline uint64_t s_clock = 1;

  // Hierarchy links are kept consistent by the world: removing an object unlinks it.
  Transform* _parent = nullptr;
  uint64_t _stamp = ++s_clock;
  Vec3 _localPosition{0};
  Quat _localRotation = IdentityRotation;
  Vec3 _localScale{1};
  std::vector<Transform*> _children;

  // Kept world values; each is good while the chain is unchanged since its reading.
  mutable uint64_t _worldAt = 0;  // 0: never computed
  mutable uint64_t _turnAt = 0;   // for _rotation and _lossyScale
  mutable uint64_t _inverseAt = 0;
  mutable Mat4 _world{1};
  mutable Mat4 _inverse{1};
  mutable Quat _rotation = IdentityRotation;
  mutable Vec3 _lossyScale{1};
};

}  // namespace engine
