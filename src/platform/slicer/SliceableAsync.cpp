#include "platform/slicer/SliceableAsync.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <string>
#include <system_error>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slicer/MeshCut.h"

namespace engine {
namespace {

// Whether the build can start a thread for the cut's geometry (the browser build has none).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif

// What the worker gets: copies only, nothing that lives in the scene.
struct MeshWork {
  std::shared_ptr<const Mesh> mesh;
  SlicePlane localPlane;
  Mat4 localToWorld{1};
  uint32_t minCapSubMesh = 0;
};

struct MeshOutcome {
  MeshSlicer::MeshCut cut;
  float negativeVolume = 0, positiveVolume = 0;
  float negativeHeight = 0, positiveHeight = 0;
};

float FarthestFrom(const Mesh& piece, const Mat4& localToWorld, const SlicePlane& plane,
                   float side) {
  float farthest = 0;
  for (const Vec3& v : piece.Vertices()) {
    farthest = std::max(farthest, side * plane.SignedDistance(Vec3(localToWorld * Vec4(v, 1))));
  }
  return farthest;
}

std::vector<MeshOutcome> CutAll(const std::vector<MeshWork>& work, const SlicePlane& worldPlane) {
  const SlicePlane plane = worldPlane.Normalized();
  std::vector<MeshOutcome> out(work.size());
  for (size_t i = 0; i < work.size(); ++i) {
    const MeshWork& w = work[i];
    MeshOutcome& o = out[i];
    o.cut = MeshSlicer::Cut(*w.mesh, w.localPlane, w.minCapSubMesh);
    if (!o.cut.Sliced()) continue;
    const float volumeScale = std::fabs(glm::determinant(glm::mat3(w.localToWorld)));
    o.negativeVolume = o.cut.negative->SignedVolume() * volumeScale;
    o.positiveVolume = o.cut.positive->SignedVolume() * volumeScale;
    o.negativeHeight = FarthestFrom(*o.cut.negative, w.localToWorld, plane, -1);
    o.positiveHeight = FarthestFrom(*o.cut.positive, w.localToWorld, plane, 1);
  }
  return out;
}

// The cut face's slot goes right after the mesh's own, as the last one.
void AddCutFaceMaterial(MeshRenderer& renderer, uint32_t capSubMesh, const Material& base) {
  std::vector<std::shared_ptr<Material>> materials = renderer.SharedMaterials();
  materials.resize(capSubMesh);
  auto own = std::make_shared<Material>(base);
  own->SetInstanceOwner(renderer.Id());
  materials.push_back(std::move(own));
  renderer.SetSharedMaterials(std::move(materials));
}

void OwnLastMaterial(MeshRenderer& renderer) {
  std::vector<std::shared_ptr<Material>> materials = renderer.SharedMaterials();
  if (materials.empty() || !materials.back()) return;
  auto own = std::make_shared<Material>(*materials.back());
  own->SetInstanceOwner(renderer.Id());
  materials.back() = std::move(own);
  renderer.SetSharedMaterials(std::move(materials));
}

size_t IndexOf(const std::vector<MeshFilter*>& filters, const MeshFilter* filter) {
  return size_t(std::find(filters.begin(), filters.end(), filter) - filters.begin());
}

}  // namespace

struct SliceableAsync::Job {
  struct Target {
    Ref<MeshFilter> filter;
    std::shared_ptr<Mesh> source;  // the shape that was cut; a change since makes it stale
  };

  int sliceId = 0;
  SlicePlane plane;
  Callback callback;
  bool launched = false;
  int64_t launchFrame = 0;
  std::vector<Target> targets;
  std::future<std::vector<MeshOutcome>> outcome;
};

SliceableAsync::SliceableAsync(const SliceableAsync& other)
    : Component(other), cutMaterial(other.cutMaterial) {
  // Ids still pending on the original have not cut the copy.
  for (size_t i = 0; i < other._sliceIdCount; ++i) {
    const int id = other._sliceIds[i];
    const bool pending = std::any_of(other._pending.begin(), other._pending.end(),
                                     [id](const auto& job) { return job->sliceId == id; });
    if (!pending) Remember(id);
  }
}

SliceableAsync::SliceableAsync() = default;

// Pending futures finish their (short) work before they go.
SliceableAsync::~SliceableAsync() = default;

bool SliceableAsync::WasSlicedBy(int sliceId) const {
  return std::find(_sliceIds.begin(), _sliceIds.begin() + std::ptrdiff_t(_sliceIdCount), sliceId) !=
         _sliceIds.begin() + std::ptrdiff_t(_sliceIdCount);
}

void SliceableAsync::Remember(int sliceId) {
  if (WasSlicedBy(sliceId)) return;
  // The oldest id makes room: a pass long gone will not come back.
  if (_sliceIdCount == kRememberedIds) {
    std::move(_sliceIds.begin() + 1, _sliceIds.end(), _sliceIds.begin());
    --_sliceIdCount;
  }
  _sliceIds[_sliceIdCount++] = sliceId;
}

void SliceableAsync::Forget(int sliceId) {
  auto end = _sliceIds.begin() + std::ptrdiff_t(_sliceIdCount);
  auto it = std::find(_sliceIds.begin(), end, sliceId);
  if (it == end) return;
  std::move(it + 1, end, it);
  --_sliceIdCount;
}

bool SliceableAsync::Slice(const SlicePlane& worldPlane, int sliceId, Callback callback) {
  if (WasSlicedBy(sliceId)) return false;
  if (!worldPlane.IsValid()) {
    Log::Warning("mesh slicer: cut of '" + gameObject().Name() +
                 "' asked with no usable plane (zero or broken normal); ignored");
    return false;
  }
  Remember(sliceId);
  auto job = std::make_unique<Job>();
  job->sliceId = sliceId;
  job->plane = worldPlane;
  job->callback = std::move(callback);
  _pending.push_back(std::move(job));
  if (_pending.size() == 1) Launch(*_pending.front());
  return true;
}

void SliceableAsync::Launch(Job& job) {
  std::vector<MeshWork> work;
  for (MeshFilter* filter : gameObject().GetComponentsInChildren<MeshFilter>(true)) {
    if (!filter->SharedMesh()) continue;
    const Mat4 localToWorld = filter->transform().LocalToWorldMatrix();
    uint32_t slots = 0;
    if (const auto* renderer = filter->gameObject().GetComponent<MeshRenderer>()) {
      slots = static_cast<uint32_t>(renderer->MaterialCount());
    }
    job.targets.push_back({Ref<MeshFilter>(filter), filter->SharedMesh()});
    work.push_back({std::make_shared<const Mesh>(*filter->SharedMesh()),
                    job.plane.ToLocal(localToWorld), localToWorld, slots});
  }
  job.launched = true;
  job.launchFrame = World::Current().clock().frameCount;
  auto task = [work = std::move(work), plane = job.plane] { return CutAll(work, plane); };
  if constexpr (!kWorkerThreads) {
    // A build without threads (the browser's) would wait forever for a worker: the work
    // runs on the main thread when the result is due, on the next frame as a worker's would.
    job.outcome = std::async(std::launch::deferred, std::move(task));
    return;
  }
  try {
    job.outcome = std::async(std::launch::async, task);  // a copy: the fallback needs the task
  } catch (const std::system_error&) {
    // No thread to be had: the work runs on the main thread when the result is due.
    job.outcome = std::async(std::launch::deferred, std::move(task));
  }
}

void SliceableAsync::Update() {
  if (_pending.empty()) return;
  if (gameObject().IsDestroyed()) {
    _pending.clear();  // the object is going: its cuts go with it, unannounced
    return;
  }
  Job& head = *_pending.front();
  if (!head.launched) Launch(head);
  if (World::Current().clock().frameCount <= head.launchFrame) return;

  std::unique_ptr<Job> job = std::move(_pending.front());
  _pending.erase(_pending.begin());
  const SliceResult result = Finish(*job);
  if (!result.sliced) Forget(job->sliceId);
  // The next cut starts from the shape this one left.
  if (!_pending.empty()) Launch(*_pending.front());
  if (job->callback) job->callback(result);
}

SliceResult SliceableAsync::Finish(Job& job) {
  SliceResult result;
  result.sliceId = job.sliceId;
  result.plane = job.plane;
  result.negativeObject = Ref<GameObject>(gameObject());

  std::vector<MeshOutcome> outcomes;
  try {
    outcomes = job.outcome.get();
  } catch (const std::exception& e) {
    Log::Error("mesh slicer: cut of '" + gameObject().Name() + "' failed: " + e.what());
    return result;
  }

  // Only meshes still there and still of the shape that was cut take part.
  const std::vector<MeshFilter*> filters = gameObject().GetComponentsInChildren<MeshFilter>(true);
  struct Item {
    MeshFilter* filter;
    size_t treeIndex;
    MeshOutcome* outcome;
  };
  std::vector<Item> cut, wholeBehind, wholeInFront;
  bool clean = true;
  for (size_t i = 0; i < job.targets.size(); ++i) {
    MeshFilter* filter = job.targets[i].filter.Get();
    if (!filter || filter->SharedMesh() != job.targets[i].source) continue;
    const size_t treeIndex = IndexOf(filters, filter);
    if (treeIndex == filters.size()) continue;
    MeshOutcome& o = outcomes[i];
    const Item item{filter, treeIndex, &o};
    switch (o.cut.side) {
      case MeshSlicer::CutSide::Both:
        cut.push_back(item);
        clean &= o.cut.capClean;
        break;
      case MeshSlicer::CutSide::Negative:
        wholeBehind.push_back(item);
        break;
      case MeshSlicer::CutSide::Positive:
        wholeInFront.push_back(item);
        break;
      case MeshSlicer::CutSide::None:
        break;
    }
  }
  if (cut.empty()) return result;
  if (!clean) {
    Log::Warning("mesh slicer: the cut face of '" + gameObject().Name() +
                 "' may look wrong (its mesh is not closed along the cut, or the section "
                 "crosses itself)");
  }

  // The original wears the front shapes while it is copied, so the new piece wakes up with
  // its own shape and cut-face slot already in place.
  const Material fallback("Standard", "Cut Face");
  const Material& base = cutMaterial ? *cutMaterial : fallback;
  for (const Item& item : cut) {
    item.filter->SetSharedMesh(item.outcome->cut.positive);
    if (auto* renderer = item.filter->gameObject().GetComponent<MeshRenderer>()) {
      AddCutFaceMaterial(*renderer, item.outcome->cut.capSubMesh, base);
    }
  }
  GameObject& piece = World::Current().Instantiate(gameObject(), transform().Parent());
  const std::vector<MeshFilter*> pieceFilters = piece.GetComponentsInChildren<MeshFilter>(true);
  // The copy's tree mirrors the original's, unless something that woke up in it changed it.
  auto copyOf = [&](const Item& item) {
    return item.treeIndex < pieceFilters.size() ? pieceFilters[item.treeIndex] : nullptr;
  };
  if (pieceFilters.size() != filters.size()) {
    Log::Error("mesh slicer: the new piece of '" + gameObject().Name() +
               "' changed its meshes as it woke up; some may be paired wrongly");
  }

  for (const Item& item : cut) {
    item.filter->SetSharedMesh(item.outcome->cut.negative);
    MeshFilter* copy = copyOf(item);
    if (!copy) continue;
    SlicedMesh sliced;
    sliced.negativeFilter = Ref<MeshFilter>(item.filter);
    sliced.positiveFilter = Ref<MeshFilter>(copy);
    sliced.negativeRenderer =
        Ref<MeshRenderer>(item.filter->gameObject().GetComponent<MeshRenderer>());
    sliced.positiveRenderer = Ref<MeshRenderer>(copy->gameObject().GetComponent<MeshRenderer>());
    if (MeshRenderer* renderer = sliced.positiveRenderer.Get()) OwnLastMaterial(*renderer);
    sliced.negativeVolume = item.outcome->negativeVolume;
    sliced.positiveVolume = item.outcome->positiveVolume;
    sliced.negativeHeight = item.outcome->negativeHeight;
    sliced.positiveHeight = item.outcome->positiveHeight;
    result.meshItems.push_back(sliced);
  }
  // A mesh the plane missed belongs to one piece only.
  for (const Item& item : wholeBehind) {
    MeshFilter* copy = copyOf(item);
    if (auto* renderer = copy ? copy->gameObject().GetComponent<MeshRenderer>() : nullptr) {
      renderer->SetEnabled(false);
    }
  }
  for (const Item& item : wholeInFront) {
    if (auto* renderer = item.filter->gameObject().GetComponent<MeshRenderer>()) {
      renderer->SetEnabled(false);
    }
  }

  result.sliced = true;
  result.positiveObject = Ref<GameObject>(piece);
  return result;
}

bool MeshSlicer::SliceAsync(GameObject& target, const SlicePlane& worldPlane, int sliceId,
                            SliceableAsync::Callback callback) {
  SliceableAsync* slicer = target.GetComponentInParent<SliceableAsync>();
  if (!slicer) slicer = &target.AddComponent<SliceableAsync>();
  return slicer->Slice(worldPlane, sliceId, std::move(callback));
}

}  // namespace engine
