/*
 * Lends out track objects and takes them back for reuse, with one pool per object identifier.
 * Awake fills the pools with inactive copies of their prefabs; GetObjFromPool reuses an idle
 * object of the same look or has Build make one, then records it as handed out. The two return
 * methods switch objects off and park them under the manager again.
 */
#include "persistence/PoolManager.h"

#include <algorithm>

#include "persistence/InGameObject.h"
#include "persistence/ObjectData.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

// An object with an InGameObject is compared by its recorded parameters and authored scale. One
// without it has no parameters to compare, so it fits only a look that asks for none.
bool BuiltAlike(const engine::GameObject& object, const PoolManager::Look& look) {
  const InGameObject* placed = object.GetComponent<InGameObject>();
  if (!placed) return look.params.empty() && object.transform().LocalScale() == look.scale;
  return placed->params == look.params && placed->AuthoredScale() == look.scale;
}

}  // namespace

void PoolManager::Awake() {
  Singleton<PoolManager>::Awake();
  engine::World& world = engine::World::Current();
  // Runs parallel to _pools, so one index serves both. A pool without a prefab stays in place but
  // empty, and Build can still supply its objects by kind.
  _poolScripts.assign(_pools.size(), Pool{});
  for (size_t k = 0; k < _pools.size(); ++k) {
    engine::GameObject* prefab = _pools[k].prefab.Get();
    if (!prefab) continue;
    for (int i = 0; i < _pools[k].size; ++i) {
      engine::GameObject& object = world.Instantiate(*prefab, &transform());
      object.SetActive(false);
      _poolScripts[k].idle.emplace_back(object);
    }
  }
}

engine::GameObject* PoolManager::GetObjFromPool(int index, const engine::Vec3& position,
                                                const engine::Quat& rotation,
                                                engine::Transform* parent) {
  return GetObjFromPool(index, position, rotation, parent, Look{});
}

engine::GameObject* PoolManager::GetObjFromPool(int index, const engine::Vec3& position,
                                                const engine::Quat& rotation,
                                                engine::Transform* parent, const Look& look) {
  if (index < 0 || index >= static_cast<int>(_poolScripts.size())) {
    engine::Log::Warning("pool: no pool for object " + std::to_string(index));
    return nullptr;
  }
  Pool& pool = _poolScripts[static_cast<size_t>(index)];
  // Idle objects may have been destroyed meanwhile; they must go before the loop below
  // dereferences each entry.
  std::erase_if(pool.idle, [](const auto& ref) { return !ref; });
  engine::GameObject* object = nullptr;
  for (auto it = pool.idle.begin(); it != pool.idle.end(); ++it) {
    if (BuiltAlike(**it, look)) {
      object = it->Get();
      pool.idle.erase(it);
      break;
    }
  }
  // The configured size is only the starting stock: when nothing idle fits, the pool grows.
  if (!object) object = Build(index, look);
  if (!object) return nullptr;
  // The pose asked for is the authored one; the kind's builder may sit its object higher.
  const InGameObject* placed = object->GetComponent<InGameObject>();
  // The pose is set after the parent so that the move to a new parent can't disturb it, and a
  // reused object is activated only once it stands in place.
  object->transform().SetParent(parent, false);
  object->transform().SetPosition(placed ? position + placed->builtOffset : position);
  object->transform().SetRotation(placed ? rotation * placed->builtTurn : rotation);
  object->SetActive(true);
  pool.handedOut.emplace_back(*object);
  return object;
}

engine::GameObject* PoolManager::Build(int index, const Look& look) {
  const ObjectData* data = ObjectData::ForId(index);
  const engine::GameObject* prefab = _pools[static_cast<size_t>(index)].prefab.Get();
  engine::World& world = engine::World::Current();
  if (prefab && BuiltAlike(*prefab, look)) return &world.Instantiate(*prefab, &transform());
  // Tested after the prefab, so a pool whose index has no kind can still hand out plain copies of
  // its prefab.
  if (!data) return nullptr;
  TrackObjectEntry item;
  item.kind = data->kind;
  item.params = look.params;
  item.paramOrder = look.paramOrder;
  item.scale = look.scale;
  return TrackObjectRegistry::BuildObject(item, &transform());
}

void PoolManager::PutAway(engine::GameObject& object, Pool& pool) {
  object.SetActive(false);
  object.transform().SetParent(&transform(), false);
  pool.idle.emplace_back(object);
}

// `index` must be the one the object was requested with: the object joins that pool's idle list
// without a check of its kind.
void PoolManager::ReturnObjectToPool(engine::GameObject& target, int index) {
  if (index < 0 || index >= static_cast<int>(_poolScripts.size())) return;
  Pool& pool = _poolScripts[static_cast<size_t>(index)];
  auto it = std::find(pool.handedOut.begin(), pool.handedOut.end(),
                      engine::Ref<engine::GameObject>(target));
  if (it != pool.handedOut.end()) pool.handedOut.erase(it);
  PutAway(target, pool);
}

void PoolManager::ReturnAllObjectToPool() {
  for (Pool& pool : _poolScripts) {
    std::vector<engine::Ref<engine::GameObject>> out;
    // Emptying the list first means that the loop runs over a private copy, whatever switching an
    // object off may set going. Destroyed objects simply drop out.
    out.swap(pool.handedOut);
    for (const auto& ref : out) {
      if (engine::GameObject* object = ref.Get()) PutAway(*object, pool);
    }
  }
}

size_t PoolManager::IdleCount(int index) const {
  if (index < 0 || index >= static_cast<int>(_poolScripts.size())) return 0;
  return _poolScripts[static_cast<size_t>(index)].idle.size();
}

// Objects destroyed while handed out still count until ReturnAllObjectToPool clears the lists.
size_t PoolManager::HandedOutCount() const {
  size_t count = 0;
  for (const Pool& pool : _poolScripts) count += pool.handedOut.size();
  return count;
}
