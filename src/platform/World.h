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

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // ---- objects ---------------------------------------------------------------------
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  /// A template: an object kept out of play (never updated, never found by searches) that
  /// Instantiate copies. It lives as long as the world.
  GameObject& CreateTemplate(std::string name);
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
    for (const auto& object : _objects) {
      if (!IsSearchable(*object, includeInactive)) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& object : _objects) {
      if (!IsSearchable(*object, includeInactive)) continue;
      for (T* found : object->GetComponents<T>()) out.push_back(found);
    }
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
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };

  ObjectId Allocate(Object* object);
  void Bind(ObjectId id, Object* object);
  void Release(ObjectId id);
  GameObject& AddObject(std::unique_ptr<GameObject> object, Transform* parent);

  void Register(Component& component);
  void Awaken(Component& component);
  void NotifyEnable(Component& component);
  void NotifyDisable(Component& component);
  void ActivateTree(GameObject& root);
  void DeactivateTree(GameObject& root);
  void FlushDeferredAwake();

  void RunPendingStarts();
  void RunFixedSteps();
  void RunStartAndUpdate();
  void RunLateUpdate();
  void RemoveDestroyed();
  void ProcessSceneLoad();
  void UnloadGameScenes();
  void BuildScene(int buildIndex);

  bool IsSearchable(const GameObject& object, bool includeInactive) const;

  std::vector<Slot> _slots;
  std::vector<uint32_t> _freeSlots;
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
  // The components that have each frame hook, in creation order too.
  std::vector<Component*> _fixedUpdaters;
  std::vector<Component*> _updaters;
  std::vector<Component*> _lateUpdaters;
  bool _startsPending = false;  // a component was enabled since the last start pass
  std::vector<ObjectId> _destroyQueue;
  std::vector<Component*> _deferredAwake;
  int _deferDepth = 0;
  const std::unordered_map<uint64_t, ObjectId>* _cloneRemap = nullptr;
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
};

}  // namespace engine
