#include "platform/World.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <unordered_set>

#include "platform/FrameErrors.h"
#include "platform/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
// Generations are unique for the whole process, so an id kept from an earlier world (a
// static reference across tests, say) can never name an object of a later one.
uint32_t g_lastGeneration = 0;

uint32_t NextGeneration() {
  if (++g_lastGeneration == 0) g_lastGeneration = 1;
  return g_lastGeneration;
}

// Looks count their own generations, from the top half, so they never move the game's on.
uint32_t g_lastLookGeneration = 0x80000000u;

uint32_t NextLookGeneration() {
  if (++g_lastLookGeneration == 0) g_lastLookGeneration = 0x80000001u;
  return g_lastLookGeneration;
}

void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().Children()) CollectTree(child->gameObject(), out);
}

// Calls `hook` on list[0..count) where `ready` holds. An error one component throws is
// logged and reported, and the walk goes on with the next one. The try block costs nothing
// while nothing throws, so a quiet frame stays as cheap as a plain loop.
template <class Ready, class Hook>
void WalkCatching(const std::vector<Component*>& list, size_t count, const char* name, Ready ready,
                  Hook hook) {
  size_t i = 0;
  while (i < count) {
    try {
      for (; i < count; ++i) {
        Component* c = list[i];
        if (c && ready(*c)) hook(*c);
      }
    } catch (const std::exception& error) {
      FrameErrors::Caught(*list[i], name, error.what());
      ++i;
    } catch (...) {
      FrameErrors::Caught(*list[i], name, "an error that is not a std::exception");
      ++i;
    }
  }
}

// Keeps deferred awakening (scene builds, template copies) balanced on every exit path.
struct DeferScope {
  explicit DeferScope(int& depth) : depth(depth) { ++depth; }
  ~DeferScope() { --depth; }
  int& depth;
};
}  // namespace

void World::PublishSlots() const {
  if (g_current != this) return;
  detail::g_objectSlots = _slots.data();
  detail::g_objectSlotCount = _slots.size();
  detail::g_lookSlots = _lookSlots.data();
  detail::g_lookSlotCount = _lookSlots.size();
}

ObjectId detail::RemapForClone(ObjectId id) {
  return g_current ? g_current->RemapForClone(id) : id;
}

World::World()
    : _physics(std::make_unique<PhysicsWorld>()), _tweens(std::make_unique<TweenManager>()) {
  _previous = g_current;
  g_current = this;
  _slots.emplace_back();  // index 0 stays unused so that a zeroed id is never live
  PublishSlots();
  auto root = std::make_unique<GameObject>("Templates");
  _templateRoot = &AddObject(std::move(root), nullptr);
  _templateRoot->_activeSelf = false;
  GameObject::HierarchyChanged();
  _templateRoot->_scene = kTemplateScene;
}

// g++ says so by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define CANDLES_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CANDLES_ADDRESS_SANITIZER 1
#endif
#endif

void World::EndsWithProcess() {
#if defined(CANDLES_ADDRESS_SANITIZER)
  _endsWithProcess = false;
#else
  _endsWithProcess = true;
#endif
}

World::~World() {
  // Everything is disabled and destroyed as a scene unload would do it, so components take
  // back what they gave out (listeners on static events, registrations) before they go.
  // Hooks may still create or destroy objects: walk a snapshot, and ignore what they queue.
  std::vector<ObjectId> live;
  live.reserve(_components.size());
  for (Component* c : _components) {
    if (c) live.push_back(c->Id());
  }
  for (ObjectId id : live) {
    if (auto* c = static_cast<Component*>(Resolve(id))) NotifyDisable(*c);
  }
  for (ObjectId id : live) {
    auto* c = static_cast<Component*>(Resolve(id));
    if (c && c->_awoken && !c->_destroyNotified) {
      c->_destroyNotified = true;
      c->OnDestroy();
    }
  }
  _destroyQueue.clear();
  _coroutines.StopAllOwnedBy({});
  if (_endsWithProcess) {
    // Still reachable from here, so a leak check at exit does not count them.
    struct Remains {
      std::vector<std::unique_ptr<GameObject>> objects;
      std::unique_ptr<PhysicsWorld> physics;
      std::unique_ptr<TweenManager> tweens;
    };
    static Remains* remains = new Remains;
    std::move(_objects.begin(), _objects.end(), std::back_inserter(remains->objects));
    _objects.clear();
    remains->physics = std::move(_physics);
    remains->tweens = std::move(_tweens);
  }
  _tweens.reset();
  _physics.reset();
  _components.clear();
  _byType.clear();
  _unindexedTypes.clear();
  _fixedUpdaters.clear();
  _updaters.clear();
  _lateUpdaters.clear();
  for (auto& object : _objects) object->_transform->_children.clear();
  _byName.clear();
  _objects.clear();
  g_current = _previous;
  if (g_current) {
    g_current->PublishSlots();
  } else {
    detail::g_objectSlots = nullptr;
    detail::g_objectSlotCount = 0;
    detail::g_lookSlots = nullptr;
    detail::g_lookSlotCount = 0;
  }
}

World& World::Current() {
  assert(g_current && "no World exists: create one before touching scene objects");
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---- identity ------------------------------------------------------------------------

// Templates made apart take the odd slots and everything else the even ones, so the order of
// the ids of everything else does not depend on when (or whether) such a template was made.
// Looks take slots of a table of their own and generations of their own, so the game's
// objects get the very ids they would get without any looks.
ObjectId World::Allocate(Object* object, bool cosmetic) {
  if (cosmetic) {
    uint32_t index = 0;
    if (!_freeLookSlots.empty()) {
      index = _freeLookSlots.back();
      _freeLookSlots.pop_back();
    } else {
      index = static_cast<uint32_t>(_lookSlots.size());
      _lookSlots.emplace_back();
      PublishSlots();
    }
    _lookSlots[index].object = object;
    _lookSlots[index].generation = NextLookGeneration();
    ObjectId id{index | detail::kLookIndex, _lookSlots[index].generation};
    if (object) object->_id = id;
    return id;
  }
  const bool inTemplates = _apartDepth > 0;
  std::vector<uint32_t>& free = inTemplates ? _freeTemplateSlots : _freeSlots;
  uint32_t index = 0;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    uint32_t& next = _nextSlot[inTemplates];
    index = 2 * next++ + (inTemplates ? 1 : 0);
    if (index >= _slots.size()) _slots.resize(size_t(index) + 1);
    PublishSlots();
  }
  _slots[index].object = object;
  _slots[index].generation = NextGeneration();
  ObjectId id{index, _slots[index].generation};
  if (object) object->_id = id;
  return id;
}

World::Slot* World::SlotOf(ObjectId id) {
  const bool look = (id.index & detail::kLookIndex) != 0;
  std::vector<Slot>& slots = look ? _lookSlots : _slots;
  const uint32_t index = id.index & ~detail::kLookIndex;
  return index < slots.size() ? &slots[index] : nullptr;
}

const World::Slot* World::SlotOf(ObjectId id) const { return const_cast<World*>(this)->SlotOf(id); }

void World::Bind(ObjectId id, Object* object) {
  Slot* slot = SlotOf(id);
  assert(slot && slot->generation == id.generation && !slot->object);
  slot->object = object;
  object->_id = id;
}

void World::Release(ObjectId id) {
  if (id.IsNull()) return;
  Slot* slot = SlotOf(id);
  if (!slot || slot->generation != id.generation) return;
  slot->object = nullptr;
  slot->generation = 0;  // no id has generation 0, so nothing resolves here until reuse
  if (id.index & detail::kLookIndex) {
    _freeLookSlots.push_back(id.index & ~detail::kLookIndex);
  } else {
    (id.index % 2 ? _freeTemplateSlots : _freeSlots).push_back(id.index);
  }
}

Object* World::Resolve(ObjectId id) const {
  const Slot* slot = SlotOf(id);
  return slot && slot->generation == id.generation ? slot->object : nullptr;
}

ObjectId World::RemapForClone(ObjectId id) const {
  if (!_cloneRemap) return id;
  const uint64_t key = id.Key();
  auto it = std::lower_bound(_cloneRemap->begin(), _cloneRemap->end(), key,
                             [](const auto& entry, uint64_t k) { return entry.first < k; });
  return it != _cloneRemap->end() && it->first == key ? it->second : id;
}

// ---- creation ------------------------------------------------------------------------

GameObject& World::AddObject(std::unique_ptr<GameObject> object, Transform* parent, bool copy) {
  GameObject& ref = *object;
  ref._scene = parent ? parent->gameObject()._scene : _scenes._activeScene;
  // A copy is what its original was; a new object is a look under a scope or a look.
  if (!copy) ref._cosmetic = CosmeticScope::Active() || (parent && parent->gameObject()._cosmetic);
  Allocate(&ref, ref._cosmetic);
  ref._order = ++_created;
  _byName[ref._name].push_back(&ref);
  _objects.push_back(std::move(object));
  ref.AttachComponent(std::make_unique<Transform>());
  if (parent) ref.transform().SetParent(parent, false);
  return ref;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  return AddObject(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& World::CreateTemplate(std::string name) {
  return CreateGameObject(std::move(name), &_templateRoot->transform());
}

GameObject& World::BuildTemplateApart(const std::function<GameObject&()>& build) {
  DeferScope apart(_apartDepth);
  return build();
}

void World::IndexByType(Component& component) {
  if (component.gameObject()._scene == kTemplateScene) return;  // never searched
  const uint32_t type = component._classIndex;
  if (type == Component::kNoClassIndex) {
    _unindexedTypes.push_back(&component);
    return;
  }
  if (type >= _byType.size()) _byType.resize(type + 1);
  std::vector<Component*>& list = _byType[type];
  if (list.empty() || MetBefore(list.back(), &component)) {
    list.push_back(&component);  // a new object's components: nearly always
  } else {
    list.insert(std::upper_bound(list.begin(), list.end(), &component, MetBefore), &component);
  }
}

void World::Register(Component& component) {
  component._sequence = ++_registered;
  const uint32_t type = component.TypeIndex();
  if (&typeid(component) == detail::ComponentTypeOf(type)) component._classIndex = type;
  _components.push_back(&component);
  IndexByType(component);
  const unsigned hooks = component.FrameHooks();
  GameObject& owner = component.gameObject();
  if ((owner._hooks | hooks) != owner._hooks) {
    owner._hooks |= hooks;
    ++GameObject::s_hookGrowth;
  }
}

void World::OnComponentAttached(Component& component) {
  Allocate(&component, component.gameObject()._cosmetic);
  Register(component);
  if (component.gameObject().ActiveInHierarchy()) {
    if (_deferDepth > 0) {
      _deferredAwake.push_back(&component);
    } else {
      Awaken(component);
    }
  }
}

void World::Awaken(Component& component) {
  if (component._awoken || component.IsDestroyed()) return;
  component._awoken = true;
  component.Awake();
  if (component._enabled && component.gameObject().ActiveInHierarchy()) NotifyEnable(component);
}

void World::FlushDeferredAwake() {
  if (_deferDepth > 0) return;
  // Awake may create more objects; they awaken at once since deferral has ended.
  std::vector<Component*> pending;
  pending.swap(_deferredAwake);
  for (Component* component : pending) {
    if (Resolve(component->Id()) && component->gameObject().ActiveInHierarchy()) {
      Awaken(*component);
    }
  }
}

void World::NotifyEnable(Component& component) {
  if (component._enableNotified) return;
  component._enableNotified = true;
  _startsPending = true;
  if (!component._started) {
    _startQueue.push_back({component._sequence, component.Id()});
    std::push_heap(_startQueue.begin(), _startQueue.end());
  }
  component.OnEnable();
}

void World::NotifyDisable(Component& component) {
  if (!component._enableNotified) return;
  component._enableNotified = false;
  _coroutines.StopAllOwnedBy(component.Id());
  component.OnDisable();
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
  // The tree depth first, each object with the place of its parent in the list.
  std::vector<GameObject*> source;
  std::vector<size_t> parentOf;
  const auto collect = [&](const auto& self, GameObject& object, size_t up) -> void {
    const size_t at = source.size();
    source.push_back(&object);
    parentOf.push_back(up);
    for (Transform* child : object.transform().Children()) self(self, child->gameObject(), at);
  };
  collect(collect, const_cast<GameObject&>(original), 0);
  // Sized once: a score wall copies its layer a thousand times in one load.
  size_t componentCount = 0;
  for (const GameObject* object : source) componentCount += object->_components.size();

  // Old id to new id, sorted by the old id's key once filled (see RemapForClone).
  std::vector<std::pair<uint64_t, ObjectId>> remap;
  remap.reserve(source.size() + componentCount);
  std::vector<GameObject*> copies;
  copies.reserve(source.size());
  GameObject* first = nullptr;
  {
    DeferScope defer(_deferDepth);
    // Pass 1: every copied object and component gets its identity before any field is
    // copied, so references between them can be remapped in one go.
    std::vector<ObjectId> reserved;  // the components' ids, object after object
    reserved.reserve(componentCount);
    std::vector<size_t> reservedAt(source.size() + 1, 0);
    for (size_t i = 0; i < source.size(); ++i) {
      GameObject* src = source[i];
      auto copy = std::make_unique<GameObject>(src->Name());
      copy->_tag = src->_tag;
      copy->_activeSelf = src->_activeSelf;
      copy->_cosmetic = src->_cosmetic;
      GameObject::HierarchyChanged();
      GameObject& dst = AddObject(std::move(copy), nullptr, true);
      copies.push_back(&dst);
      remap.emplace_back(src->Id().Key(), dst.Id());
      remap.emplace_back(src->_transform->Id().Key(), dst._transform->Id());
      reservedAt[i] = reserved.size();
      for (size_t c = 1; c < src->_components.size(); ++c) {
        const ObjectId id = Allocate(nullptr, src->_cosmetic);
        reserved.push_back(id);
        remap.emplace_back(src->_components[c]->Id().Key(), id);
      }
    }
    std::sort(remap.begin(), remap.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Pass 2: copy fields with the remap active, then rebuild the hierarchy.
    _cloneRemap = &remap;
    for (size_t i = 0; i < source.size(); ++i) {
      GameObject* src = source[i];
      GameObject* dst = copies[i];
      Transform& t = *dst->_transform;
      t._localPosition = src->_transform->_localPosition;
      t._localRotation = src->_transform->_localRotation;
      t._localScale = src->_transform->_localScale;
      t.Touch();
      for (size_t c = 1; c < src->_components.size(); ++c) {
        std::unique_ptr<Component> clone = src->_components[c]->Clone();
        Component& component = *clone;
        Bind(reserved[reservedAt[i] + c - 1], &component);
        component._owner = dst;
        dst->_components.push_back(std::move(clone));
        Register(component);
      }
    }
    _cloneRemap = nullptr;
    for (size_t i = 1; i < source.size(); ++i) {
      copies[i]->_transform->SetParent(copies[parentOf[i]]->_transform, false);
    }
    if (parent) copies[0]->_transform->SetParent(parent, false);
    if (parent) {
      for (GameObject* copy : copies) copy->_scene = parent->gameObject()._scene;
    }
    for (GameObject* copy : copies) {
      if (!copy->ActiveInHierarchy()) continue;
      for (auto& component : copy->_components) _deferredAwake.push_back(component.get());
    }
    first = copies[0];
  }
  FlushDeferredAwake();
  return *first;
}

GameObject& World::Instantiate(const GameObject& original, const Vec3& position,
                               const Quat& rotation, Transform* parent) {
  // Place the copy before it awakens, so Awake sees its final pose.
  GameObject* copy = nullptr;
  {
    DeferScope defer(_deferDepth);
    copy = &Instantiate(original, parent);
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
  }
  FlushDeferredAwake();
  return *copy;
}

void World::Destroy(Object& object) {
  if (object.IsDestroyed()) return;
  if (dynamic_cast<Transform*>(&object)) {
    Log::Warning("a Transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    std::vector<GameObject*> tree;
    CollectTree(*gameObject, tree);
    for (GameObject* o : tree) o->_destroyMarked = true;
  }
  object._destroyMarked = true;
  _destroyQueue.push_back(object.Id());
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.transform().Parent()) {
    Log::Warning("DontDestroyOnLoad works on root objects only: " + object.Name());
    return;
  }
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (GameObject* o : tree) o->_scene = kPersistentScene;
}

GameObject* World::FindGameObject(std::string_view name) const {
  auto named = _byName.find(name);
  if (named == _byName.end()) return nullptr;
  for (GameObject* object : named->second) {
    if (IsSearchable(*object, false)) return object;
  }
  return nullptr;
}

void World::OnRenamed(GameObject& object, std::string name) {
  auto old = _byName.find(object._name);
  if (old != _byName.end()) {
    std::erase(old->second, &object);
    if (old->second.empty()) _byName.erase(old);
  }
  object._name = std::move(name);
  std::vector<GameObject*>& named = _byName[object._name];
  named.insert(std::upper_bound(
                   named.begin(), named.end(), &object,
                   [](const GameObject* a, const GameObject* b) { return a->_order < b->_order; }),
               &object);
}

bool World::IsSearchable(const GameObject& object, bool includeInactive) const {
  if (object._scene == kTemplateScene || object.IsDestroyed()) return false;
  return includeInactive || object.ActiveInHierarchy();
}

// ---- activation ----------------------------------------------------------------------

void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
  bool now = object.ActiveInHierarchy();
  if (now == wasActiveInHierarchy) return;
  if (now) {
    ActivateTree(object);
  } else {
    DeactivateTree(object);
  }
}

void World::ActivateTree(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* o : tree) {
    if (!o->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < o->_components.size(); ++i) {
      Component& c = *o->_components[i];
      if (!c._awoken) {
        if (_deferDepth > 0) {
          _deferredAwake.push_back(&c);
        } else {
          Awaken(c);
        }
      } else if (c._enabled) {
        NotifyEnable(c);
      }
    }
  }
}

void World::DeactivateTree(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* o : tree) {
    for (auto& c : o->_components) NotifyDisable(*c);
  }
}

void World::OnEnabledChanged(Component& component) {
  if (!component._awoken || !component.gameObject().ActiveInHierarchy()) return;
  if (component._enabled) {
    NotifyEnable(component);
  } else {
    NotifyDisable(component);
  }
}

// ---- the frame -----------------------------------------------------------------------

void World::Step(float realDeltaTime) {
  realDeltaTime = std::max(0.0f, realDeltaTime);
  _clock.frameCount += 1;
  _clock.unscaledDeltaTime = realDeltaTime;
  _clock.unscaledTime += realDeltaTime;
  _clock.deltaTime = std::min(realDeltaTime, _clock.maximumDeltaTime) * _clock.timeScale;
  _clock.time += _clock.deltaTime;

  _input.BeginFrame();
  if (_inputSource) _inputSource->Poll(_clock.unscaledTime, _input);

  RunFixedSteps();
  RunStartAndUpdate();
  _coroutines.ResumeAfterUpdate(_clock.frameCount, _clock.time, _clock.unscaledTime);
  _tweens->Update(_clock.deltaTime, _clock.unscaledDeltaTime);
  RunLateUpdate();
  if (_draw) _draw();
  _coroutines.ResumeEndOfFrame(_clock.frameCount);
  RemoveDestroyed();
  ProcessSceneLoad();
}

void World::RunFixedSteps() {
  // Start comes before a component's first step of any kind.
  RunPendingStarts();
  _fixedAccumulator += _clock.deltaTime;
  const float step = _clock.fixedDeltaTime;
  // Beyond this many steps a frame gives up on catching up rather than spiralling.
  const int maxSteps = static_cast<int>(_clock.maximumDeltaTime / step) + 1;
  int steps = 0;
  while (_fixedAccumulator >= step - 1e-6f && steps < maxSteps) {
    _fixedAccumulator -= step;
    ++steps;
    _clock.inFixedStep = true;
    WalkCatching(
        _fixedUpdaters, _fixedUpdaters.size(), "FixedUpdate",
        [](const Component& c) { return c._started && c._enableNotified && !c.IsDestroyed(); },
        [](Component& c) { c.FixedUpdate(); });
    _physics->Step(step);
    _clock.inFixedStep = false;
  }
  if (steps == maxSteps) _fixedAccumulator = std::min(_fixedAccumulator, step);
}

void World::RunPendingStarts() {
  if (!_startsPending) return;
  _startsPending = false;
  // As a walk over every component in creation order would: one enabled by a Start ahead
  // of the walk starts in this pass, one behind it or created by it in the next.
  const uint64_t last = _registered;
  uint64_t walked = 0;
  while (!_startQueue.empty()) {
    std::pop_heap(_startQueue.begin(), _startQueue.end());
    const PendingStart next = _startQueue.back();
    _startQueue.pop_back();
    if (next.sequence > last || next.sequence < walked) {
      _startLater.push_back(next);
      continue;
    }
    walked = next.sequence;
    auto* c = static_cast<Component*>(Resolve(next.id));
    if (c && !c->_started && c->_enableNotified && !c->IsDestroyed()) {
      c->_started = true;
      JoinFrameHooks(*c);
      // One component's failing Start is logged and reported; the others still start.
      try {
        c->Start();
      } catch (const std::exception& error) {
        FrameErrors::Caught(*c, "Start", error.what());
      } catch (...) {
        FrameErrors::Caught(*c, "Start", "an error that is not a std::exception");
      }
    }
  }
  for (const PendingStart& later : _startLater) {
    _startQueue.push_back(later);
    std::push_heap(_startQueue.begin(), _startQueue.end());
  }
  _startLater.clear();
}

void World::JoinFrameHooks(Component& component) {
  const unsigned hooks = component.FrameHooks();
  const auto join = [&](std::vector<Component*>& list) {
    const auto earlier = [](const Component* a, const Component* b) {
      return a->_sequence < b->_sequence;
    };
    if (list.empty() || earlier(list.back(), &component)) {
      list.push_back(&component);
    } else {
      list.insert(std::upper_bound(list.begin(), list.end(), &component, earlier), &component);
    }
  };
  if (hooks & detail::kFixedUpdateHook) join(_fixedUpdaters);
  if (hooks & detail::kUpdateHook) join(_updaters);
  if (hooks & detail::kLateUpdateHook) join(_lateUpdaters);
}

void World::RunStartAndUpdate() {
  // Components created by fixed updates or trigger reports start here.
  RunPendingStarts();
  WalkCatching(
      _updaters, _updaters.size(), "Update",
      [](const Component& c) { return c._started && c._enableNotified && !c.IsDestroyed(); },
      [](Component& c) { c.Update(); });
}

void World::RunLateUpdate() {
  WalkCatching(
      _lateUpdaters, _lateUpdaters.size(), "LateUpdate",
      [](const Component& c) { return c._started && c._enableNotified && !c.IsDestroyed(); },
      [](Component& c) { c.LateUpdate(); });
}

void World::RemoveDestroyed() {
  if (_destroyQueue.empty()) return;
  std::vector<GameObject*> deadObjects;
  std::unordered_set<const GameObject*> deadSet;
  std::vector<Component*> deadComponents;  // removed on their own, not with an object
  // Disable, then destroy. Destroy calls made from these hooks join this same pass.
  for (size_t q = 0; q < _destroyQueue.size(); ++q) {
    Object* object = Resolve(_destroyQueue[q]);
    if (!object) continue;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
      if (deadSet.count(gameObject)) continue;  // already handled with its parent
      std::vector<GameObject*> tree;
      CollectTree(*gameObject, tree);
      for (GameObject* o : tree) {
        for (auto& c : o->_components) NotifyDisable(*c);
      }
      for (GameObject* o : tree) {
        for (auto& c : o->_components) {
          if (c->_awoken && !c->_destroyNotified) {
            c->_destroyNotified = true;
            c->OnDestroy();
          }
        }
      }
      for (GameObject* o : tree) {
        if (deadSet.insert(o).second) deadObjects.push_back(o);
      }
    } else if (auto* component = dynamic_cast<Component*>(object)) {
      NotifyDisable(*component);
      if (component->_awoken && !component->_destroyNotified) {
        component->_destroyNotified = true;
        component->OnDestroy();
      }
      deadComponents.push_back(component);
    }
  }
  _destroyQueue.clear();

  // Unlink and release identities: from here on every Ref to them reads as empty.
  std::unordered_set<const Component*> gone;
  for (GameObject* o : deadObjects) {
    for (auto& c : o->_components) {
      gone.insert(c.get());
      Release(c->Id());
    }
  }
  for (Component* c : deadComponents) {
    if (gone.insert(c).second) Release(c->Id());
  }
  for (auto* list : {&_components, &_fixedUpdaters, &_updaters, &_lateUpdaters}) {
    list->erase(std::remove_if(list->begin(), list->end(),
                               [&](Component* c) { return !c || gone.count(c); }),
                list->end());
  }
  // Only the lists of the classes that lost a member.
  std::vector<uint32_t> types;
  for (const Component* c : gone) {
    const uint32_t type = c->_classIndex;
    if (type < _byType.size() && std::find(types.begin(), types.end(), type) == types.end()) {
      types.push_back(type);
    }
  }
  const auto isGone = [&](Component* c) { return gone.count(c) != 0; };
  for (const uint32_t type : types) std::erase_if(_byType[type], isGone);
  if (!_unindexedTypes.empty()) std::erase_if(_unindexedTypes, isGone);
  for (Component* c : deadComponents) {
    auto& list = c->gameObject()._components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end() && !c->gameObject().IsDestroyed()) list.erase(it);
  }
  // Only the roots of dead trees leave a living parent; unlinking every child from a dying
  // parent one by one would cost the square of a wide tree (a wall of a thousand layers).
  for (GameObject* o : deadObjects) {
    Transform* parent = o->transform().Parent();
    if (parent && !deadSet.count(&parent->gameObject())) {
      o->transform().DetachFromParent();
    } else {
      o->_transform->_parent = nullptr;
      o->_transform->Touch();
      GameObject::HierarchyChanged();
    }
  }
  for (GameObject* o : deadObjects) {
    o->_transform->_children.clear();
    Release(o->Id());
  }
  for (GameObject* o : deadObjects) {
    auto named = _byName.find(o->_name);
    if (named == _byName.end()) continue;  // its name's list was cleaned already
    std::erase_if(named->second, [&](const GameObject* p) { return deadSet.count(p) != 0; });
    if (named->second.empty()) _byName.erase(named);
  }
  _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                [&](const auto& p) { return deadSet.count(p.get()) != 0; }),
                 _objects.end());
}

// ---- scenes --------------------------------------------------------------------------

void World::ProcessSceneLoad() {
  std::shared_ptr<AsyncOperation> op = _scenes._pending;
  if (!op) return;
  if (op->_framesLeft > 0) {
    op->_framesLeft -= 1;
    op->_progress =
        0.9f * (1.0f - float(op->_framesLeft) / float(std::max(1, _scenes._loadFrames)));
    return;
  }
  op->_progress = 0.9f;
  if (!op->_allowActivation) return;
  _scenes._pending.reset();
  UnloadGameScenes();
  BuildScene(op->_buildIndex);
  op->_progress = 1.0f;
  op->_done = true;
}

void World::UnloadGameScenes() {
  for (const auto& object : _objects) {
    GameObject& o = *object;
    if (o._scene >= 0 && !o._transform->_parent) Destroy(o);
  }
  RemoveDestroyed();
}

void World::BuildScene(int buildIndex) {
  auto it = _scenes._scenes.find(buildIndex);
  if (it == _scenes._scenes.end()) {
    Log::Error("no scene is registered under build index " + std::to_string(buildIndex));
    return;
  }
  _scenes._activeScene = buildIndex;
  {
    DeferScope defer(_deferDepth);
    it->second.build();
  }
  FlushDeferredAwake();
}

void World::LoadSceneNow(int buildIndex) {
  UnloadGameScenes();
  BuildScene(buildIndex);
}

}  // namespace engine
