#pragma once
// Lets an object be cut in two along a plane. The geometry is worked out on a worker thread;
// the objects change, and the callback runs, on the main thread in this component's update
// of the next frame (always the next one, so a run with a fixed frame time repeats).
//
// After a cut the object keeps everything it had (its place in the hierarchy, its
// components) and the part behind the plane; the part in front becomes a new object, a copy
// of this one made by World::Instantiate under the same parent, so it has copies of all its
// components. Each cut mesh gains a last sub-mesh for the cut face, and its renderer a last
// material slot for it (a copy of `cutMaterial`, its own per renderer).
//
// A slice id cuts an object once: knives hand out one id per pass and may report the same
// object for several steps. The new piece remembers the id that made it.
//
// While the object is inactive or this component is off, a pending cut waits. When the
// object is destroyed first, the cut is dropped and nobody is called.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/slicer/SlicePlane.h"
#include "platform/slicer/SliceResult.h"

namespace engine {

class SliceableAsync final : public Component {
  ENGINE_COMPONENT(SliceableAsync)

 public:
  using Callback = std::function<void(const SliceResult&)>;

  SliceableAsync();
  /// A copy takes the settings and the remembered slice ids, never the pending cuts.
  SliceableAsync(const SliceableAsync& other);
  ~SliceableAsync() override;

  /// Where each cut face's material starts from; null gives a plain "Cut Face" material.
  std::shared_ptr<Material> cutMaterial;

  /// Asks for a cut along `worldPlane` (its normal points to the side that becomes the new
  /// piece). Every mesh under this object is cut; a mesh the plane misses stays whole on its
  /// side. False when `sliceId` has already cut this object (or is pending) or the plane is
  /// unusable; nothing is called back then. Otherwise the callback comes in a later frame,
  /// with `sliced` false when the plane missed. Several cuts queue up, each starting from
  /// the shape the one before left.
  bool Slice(const SlicePlane& worldPlane, int sliceId, Callback callback);
  /// The same with a (component, method) listener, not called if it is gone by then.
  template <class T>
  bool Slice(const SlicePlane& worldPlane, int sliceId, T& listener,
             void (T::*method)(const SliceResult&)) {
    Ref<T> ref(listener);
    return Slice(worldPlane, sliceId, [ref, method](const SliceResult& result) {
      if (T* target = ref.Get()) (target->*method)(result);
    });
  }

  /// True when `sliceId` cut this object (or made it) or its cut is still pending.
  bool WasSlicedBy(int sliceId) const;
  size_t PendingCount() const { return _pending.size(); }

  void Update() override;

 private:
  struct Job;
  static constexpr size_t kRememberedIds = 8;

  void Launch(Job& job);
  SliceResult Finish(Job& job);
  void Remember(int sliceId);
  void Forget(int sliceId);

  std::vector<std::unique_ptr<Job>> _pending;  // in order; only the first is being worked out
  std::array<int, kRememberedIds> _sliceIds{};
  size_t _sliceIdCount = 0;
};

namespace MeshSlicer {
/// Cuts `target` through its SliceableAsync (on it or a parent; one is added to `target`
/// when there is none). See SliceableAsync::Slice.
bool SliceAsync(GameObject& target, const SlicePlane& worldPlane, int sliceId,
                SliceableAsync::Callback callback);
}  // namespace MeshSlicer

}  // namespace engine
