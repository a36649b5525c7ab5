#pragma once
// The world owns every scene object and runs the frame:
//   1. input is read
//   2. start for components created since the last frame; then fixed steps of 0.02 s game
//      time (capped): fixed updates, physics, trigger reports
//   3. start for components created by the fixed steps, then update
//   4. timed sequences (frame, time and condition waits), then tweens
//   5. late update
//   6. drawing (window backend only)
//   7. end-of-frame sequences; destroyed objects removed; a requested scene load
// One world is current at a time; the static views (Time, Input, Refs) read it.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/CoroutineScheduler.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/TweenManager.h"

namespace engine {

inline constexpr SceneHandle kTemplateScene = -2;

/// While one lives, new objects are looks only (props, parts of a character, effects): they
/// and their components take their ids from a pool of their own, and so do their children
/// and copies. The game's own objects then get the very ids, in the very order, they would
/// get without any looks, so dressing a scene can never change how it plays (trigger
/// reports, for one, go out in id order).
class CosmeticScope {
 public:
  CosmeticScope() { ++_depth; }
  ~CosmeticScope() { --_depth; }
  CosmeticScope(const CosmeticScope&) = delete;
  CosmeticScope& operator=(const CosmeticScope&) = delete;
  static bool Active() { return _depth > 0; }

 private:
  static inline int _depth = 0;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();
  /// This world lasts until the process ends: its destructor still runs every disable and
  /// destroy hook, but leaves the objects' memory to the system instead of freeing tens of
  /// thousands of blocks one by one on the way out. A sanitizer build frees them as any
  /// other world does, so its leak check at exit still sees what the teardown leaves.
  void EndsWithProcess();

  // ---- objects ---------------------------------------------------------------------
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  /// A template: an object kept out of play (never updated, never found by searches) that
  /// Instantiate copies. It lives as long as the world.
  GameObject& CreateTemplate(std::string name);
  /// Runs `build`, which makes a template, with ids from a range of their own: the ids of
  /// everything else (and so the order of trigger reports) stay as they would be whether
  /// the template is made at start-up, when first needed, or not at all.
  GameObject& BuildTemplateApart(const std::function<GameObject&()>& build);
  /// Deep copy of `original` and everything below it, with every component's fields.
  /// References inside the copied tree point at the copy's own objects; references outside
  /// stay. The copy is created and enabled at once; its start runs next frame.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);
  /// Marks an object (with its children) or a component; removed at the end of the frame.
  void Destroy(Object& object);
  void DontDestroyOnLoad(GameObject& object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachOfType<T>(includeInactive, [&](T* component) {
      found = component;
      return false;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachOfType<T>(includeInactive, [&](T* component) {
      out.push_back(component);
      return true;
    });
    return out;
  }
  GameObject* FindGameObject(std::string_view name) const;
  size_t ObjectCount() const { return _objects.size(); }

  // ---- the frame -------------------------------------------------------------------
  /// Runs one frame of `realDeltaTime` seconds.
  void Step(float realDeltaTime);
  void SetInputSource(InputSource* source) { _inputSource = source; }
  void SetDrawHook(std::function<void()> draw) { _draw = std::move(draw); }

  Clock& clock() { return _clock; }
  InputState& input() { return _input; }
  CoroutineScheduler& coroutines() { return _coroutines; }
  PhysicsWorld& physics() { return *_physics; }
  TweenManager& tweens() { return *_tweens; }
  SceneManager& scenes() { return _scenes; }
  RenderSettings& renderSettings() { return _renderSettings; }
  RenderScene& renderScene() { return _renderScene; }

  /// Builds a scene at once (the first scene of a process, or a test's scene).
  void LoadSceneNow(int buildIndex);

  // Used by GameObject and Component; not for game code.
  void OnComponentAttached(Component& component);
  void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
  void OnEnabledChanged(Component& component);
  void OnRenamed(GameObject& object, std::string name);
  Object* Resolve(ObjectId id) const;
  ObjectId RemapForClone(ObjectId id) const;

 private:
  using Slot = detail::ObjectSlot;
  /// Makes this world's table the one ResolveObject reads (while it is current).
  void PublishSlots() const;

  ObjectId Allocate(Object* object, bool cosmetic);
  void Bind(ObjectId id, Object* object);
  Slot* SlotOf(ObjectId id);
  const Slot* SlotOf(ObjectId id) const;
  void Release(ObjectId id);
  GameObject& AddObject(std::unique_ptr<GameObject> object, Transform* parent, bool copy = false);

  void Register(Component& component);
  void Awaken(Component& component);
  void NotifyEnable(Component& component);
  void NotifyDisable(Component& component);
  void ActivateTree(GameObject& root);
  void DeactivateTree(GameObject& root);
  void FlushDeferredAwake();

  void RunPendingStarts();
  void JoinFrameHooks(Component& component);
  void RunFixedSteps();
  void RunStartAndUpdate();
  void RunLateUpdate();
  void RemoveDestroyed();
  void ProcessSceneLoad();
  void UnloadGameScenes();
  void BuildScene(int buildIndex);

  bool IsSearchable(const GameObject& object, bool includeInactive) const;

  /// Where a walk over every object, and each object's components, would meet `a` first.
  static bool MetBefore(const Component* a, const Component* b) {
    const uint64_t x = a->gameObject()._order;
    const uint64_t y = b->gameObject()._order;
    return x != y ? x < y : a->_sequence < b->_sequence;
  }
  void IndexByType(Component& component);
  /// fn(T*) for every T (or derived) on a searchable object, in the order of the objects and
  /// of their components, until fn returns false: the components of the classes that are a
  /// T, merged, instead of every component of the world.
  template <class T, class Fn>
  void ForEachOfType(bool includeInactive, Fn&& fn) const {
    constexpr size_t kMaxLists = 16;
    const std::vector<Component*>* lists[kMaxLists];
    size_t at[kMaxLists] = {};
    size_t count = 0;
    bool merged = true;
    for (const std::vector<Component*>& list : _byType) {
      if (list.empty() || !ComponentCast<T>(list.front())) continue;
      if (count == kMaxLists) {
        merged = false;
        break;
      }
      lists[count++] = &list;
    }
    if (!merged || !_unindexedTypes.empty()) {
      // Many classes at once, or a class sharing its base's number: walk everything.
      for (const auto& object : _objects) {
        if (!IsSearchable(*object, includeInactive)) continue;
        for (const auto& c : object->_components) {
          if (T* t = ComponentCast<T>(c.get()); t && !fn(t)) return;
        }
      }
      return;
    }
    for (;;) {
      size_t best = count;
      for (size_t i = 0; i < count; ++i) {
        if (at[i] < lists[i]->size() &&
            (best == count || MetBefore((*lists[i])[at[i]], (*lists[best])[at[best]]))) {
          best = i;
        }
      }
      if (best == count) return;
      Component* c = (*lists[best])[at[best]++];
      if (IsSearchable(c->gameObject(), includeInactive) && !fn(ComponentCast<T>(c))) return;
    }
  }

  std::vector<Slot> _slots;
  std::vector<uint32_t> _freeSlots;          // even slots
  std::vector<uint32_t> _freeTemplateSlots;  // odd slots: templates made apart
  uint32_t _nextSlot[2] = {1, 0};            // slot 0 stays unused
  int _apartDepth = 0;                       // inside BuildTemplateApart
  // Looks only (see CosmeticScope): a table of their own, their indices carry
  // detail::kLookIndex.
  std::vector<Slot> _lookSlots;
  std::vector<uint32_t> _freeLookSlots;
  std::vector<std::unique_ptr<GameObject>> _objects;
  // The objects of each name in creation order (the order of _objects), so a search by name
  // looks at those alone.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> _byName;
  uint64_t _created = 0;
  std::vector<Component*> _components;  // creation order; null once removed
  uint64_t _registered = 0;             // components registered so far
  // By TypeIndex, the components of that class outside the templates, in MetBefore order.
  std::vector<std::vector<Component*>> _byType;
  // Components whose class shares its base's TypeIndex (no ENGINE_COMPONENT of its own):
  // while there is one, searches by type walk every object.
  std::vector<Component*> _unindexedTypes;
  // The started components that have each frame hook, in creation order too: one never
  // started (a template's) is never called, so it is not walked every frame either.
  std::vector<Component*> _fixedUpdaters;
  std::vector<Component*> _updaters;
  std::vector<Component*> _lateUpdaters;
  bool _startsPending = false;  // a component was enabled since the last start pass
  // Components enabled and not started, smallest registration first (a heap): the start
  // pass visits these instead of every component.
  struct PendingStart {
    uint64_t sequence;
    ObjectId id;
    friend bool operator<(const PendingStart& a, const PendingStart& b) {
      return a.sequence > b.sequence;  // std heaps put the largest on top
    }
  };
  std::vector<PendingStart> _startQueue;
  std::vector<PendingStart> _startLater;
  std::vector<ObjectId> _destroyQueue;
  std::vector<Component*> _deferredAwake;
  int _deferDepth = 0;
  const std::vector<std::pair<uint64_t, ObjectId>>* _cloneRemap = nullptr;  // sorted by key
  GameObject* _templateRoot = nullptr;

  Clock _clock;
  float _fixedAccumulator = 0;
  InputState _input;
  InputSource* _inputSource = nullptr;
  CoroutineScheduler _coroutines;
  std::unique_ptr<PhysicsWorld> _physics;
  std::unique_ptr<TweenManager> _tweens;
  SceneManager _scenes;
  RenderSettings _renderSettings;
  RenderScene _renderScene;
  std::function<void()> _draw;

  World* _previous = nullptr;
  bool _endsWithProcess = false;
};

}  // namespace engine
