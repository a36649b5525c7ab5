#pragma once
// What the window backend draws: every enabled renderer, text, particle effect and camera of
// the current world. Components join in OnEnable and leave in OnDisable, so the lists never
// hold a destroyed object; they keep ids, not pointers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"

namespace engine {

class MeshRenderer;
class Text3D;
class ParticleEffect;
class Camera;

template <class T>
class RenderList {
 public:
  // Joining and leaving cost the same however many members there are: a score wall brings
  // thousands of texts and blocks in and out at once.
  void Add(const T& item) {
    ObjectId id = static_cast<const Object&>(item).Id();
    if (!_slots.emplace(id.Key(), _ids.size()).second) return;
    _ids.push_back(id);
  }
  void Remove(const T& item) {
    auto it = _slots.find(static_cast<const Object&>(item).Id().Key());
    if (it == _slots.end()) return;
    _ids[it->second] = {};  // a hole keeps the enabling order; visits skip it
    _slots.erase(it);
    if (_ids.size() - _slots.size() > std::max<size_t>(16, _slots.size())) Compact();
  }
  size_t Count() const { return _slots.size(); }
  /// Calls `visit(T&)` for each member in enabling order. Members must not join or leave
  /// from inside the visit.
  template <class F>
  void ForEach(F&& visit) const {
    for (ObjectId id : _ids) {
      if (Object* object = ResolveObject(id)) visit(static_cast<T&>(*object));
    }
  }
  /// A fresh list of the members, for tests and tools (allocates).
  std::vector<T*> Collect() const {
    std::vector<T*> out;
    ForEach([&out](T& item) { out.push_back(&item); });
    return out;
  }

 private:
  void Compact() {
    size_t kept = 0;
    for (ObjectId id : _ids) {
      if (id.IsNull()) continue;
      _slots[id.Key()] = kept;
      _ids[kept++] = id;
    }
    _ids.resize(kept);
  }

  std::vector<ObjectId> _ids;                   // enabling order, with holes
  std::unordered_map<uint64_t, size_t> _slots;  // member -> its place in _ids
};

class RenderScene {
 public:
  /// The current world's render scene.
  static RenderScene& Current();

  RenderList<MeshRenderer>& Renderers() { return _renderers; }
  RenderList<Text3D>& Texts() { return _texts; }
  RenderList<ParticleEffect>& ParticleEffects() { return _particleEffects; }
  RenderList<Camera>& Cameras() { return _cameras; }

  /// Enabled cameras in drawing order: lowest depth first, ties in enabling order. Fills
  /// `out` (cleared first) so a frame loop can keep reusing one vector.
  void SortedCameras(std::vector<Camera*>& out) const;

 private:
  RenderList<MeshRenderer> _renderers;
  RenderList<Text3D> _texts;
  RenderList<ParticleEffect> _particleEffects;
  RenderList<Camera> _cameras;
};

}  // namespace engine
