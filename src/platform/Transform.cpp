/*
 * Keeps local poses and derives world values from them on demand. A setter only stamps its own
 * transform; a read walks up the parent chain, and recomputes from the topmost stale ancestor down
 * when it finds a newer stamp. Matrix, inverse and rotation with scale are cached apart, so a read
 * pays only for what it uses. Changes to the hierarchy stamp too, and SetParent also reports a
 * changed active state to the world.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace engine {

void Transform::Refresh() const {
  if (_worldAt != 0 && UnchangedSince(_worldAt)) return;
  // The same products, in the same order, as computing the chain afresh on every read.
  const Mat4 local = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                     glm::scale(Mat4(1), _localScale);
  if (_parent) {
    // The parent's matrix may be stale as well, so it must be brought up to date before it is
    // multiplied in.
    _parent->Refresh();
    _world = _parent->_world * local;
  } else {
    _world = local;
  }
  _worldAt = s_clock;
}

// Rotation and scale on their own: a child set to a pose each frame under a moving parent
// needs the parent's rotation, not its matrix.
void Transform::RefreshTurn() const {
  if (_turnAt != 0 && UnchangedSince(_turnAt)) return;
  if (_parent) {
    _parent->RefreshTurn();
    _rotation = _parent->_rotation * _localRotation;
    _lossyScale = _parent->_lossyScale * _localScale;
  } else {
    _rotation = _localRotation;
    _lossyScale = _localScale;
  }
  _turnAt = s_clock;
}

const Mat4& Transform::WorldMatrix() const {
  Refresh();
  return _world;
}

Mat4 Transform::LocalToWorldMatrix() const { return WorldMatrix(); }

Vec3 Transform::Position() const {
  // Needs only the parent's matrix, so moving a child doesn't rebuild the child's own.
  return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vec3& world) {
  Assign(_localPosition, _parent ? _parent->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
  if (!_parent) return _localRotation;
  RefreshTurn();
  return _rotation;
}

void Transform::SetRotation(const Quat& world) {
  // Normalized so that rounding in the product can't build up over repeated sets.
  Assign(_localRotation,
         Quat(glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * world : world)));
}

Vec3 Transform::LossyScale() const {
  if (!_parent) return _localScale;
  RefreshTurn();
  return _lossyScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(WorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  if (_inverseAt == 0 || !UnchangedSince(_inverseAt)) {
    _inverse = glm::inverse(WorldMatrix());
    _inverseAt = s_clock;
  }
  return Vec3(_inverse * Vec4(world, 1));
}

// Keeps the order of the remaining siblings. Callers deal with any change of active state
// themselves.
void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
  Touch();
  GameObject::HierarchyChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Walks up the chain stop only at a null parent, so a cycle would never end.
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
  // The world pose to keep, when it is to be kept.
  const Vec3 position = worldPositionStays ? Position() : Vec3(0);
  const Quat rotation = worldPositionStays ? Rotation() : IdentityRotation;
  const Vec3 scale = worldPositionStays ? LossyScale() : Vec3(1);
  // Must be read before the link changes, for OnActiveChanged to compare with the state under the
  // new parent.
  bool wasActive = gameObject().ActiveInHierarchy();
  DetachFromParent();
  _parent = parent;
  Touch();
  GameObject::HierarchyChanged();
  if (parent) parent->_children.push_back(this);
  if (worldPositionStays) {
    // Runs after linking, because the setters convert through the new parent.
    SetPosition(position);
    SetRotation(rotation);
    Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
    // World scale 6 under a parent of scale 2 gives local 3; the floor avoids dividing by zero.
    Assign(_localScale, scale / glm::max(parentScale, Vec3(1e-6f)));
  }
  World::Current().OnActiveChanged(gameObject(), wasActive);
}

int Transform::SiblingIndex() const {
  if (!_parent) return 0;
  auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. No stamp is
// needed, as sibling order affects no pose.
void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : _children) {
    if (child->gameObject().Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so a failed descent goes on to the next match.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// A transform is not its own child, which is why SetParent tests for itself separately.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = _parent; t; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
