#pragma once
// What the window backend draws: every enabled renderer, text, particle effect and camera of
// the current world. Components join in OnEnable and leave in OnDisable, so the lists never
// hold a destroyed object; they keep ids, not pointers.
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
  void Add(const T& item) {
    ObjectId id = static_cast<const Object&>(item).Id();
    for (ObjectId known : _ids) {
      if (known == id) return;
    }
    _ids.push_back(id);
  }
  void Remove(const T& item) {
    ObjectId id = static_cast<const Object&>(item).Id();
    for (size_t i = 0; i < _ids.size(); ++i) {
      if (_ids[i] != id) continue;
      _ids.erase(_ids.begin() + std::ptrdiff_t(i));  // keeps enabling order
      return;
    }
  }
  size_t Count() const { return _ids.size(); }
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
  std::vector<ObjectId> _ids;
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
