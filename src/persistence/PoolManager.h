#pragma once
// Pools of placed track objects, one per kind identifier (entry k is the pool of objectID
// k), each filled with objects made in advance. An object is asked for with the parameters
// and scale it must have: an idle one built alike is handed out, else a new one is built
// (and joins the pool when it comes back). Idle objects wait, inactive, under the manager.
#include <nlohmann/json.hpp>
#include <vector>

#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

struct PoolObject {
  engine::Ref<engine::GameObject> prefab;  // a template of the kind with its default look
  int size = 0;                            // objects made in advance
};

class PoolManager : public Singleton<PoolManager> {
  ENGINE_COMPONENT(PoolManager)

 public:
  /// How a handed-out object must be built; the default is the prefab's own look.
  struct Look {
    nlohmann::json params = nlohmann::json::object();
    std::vector<std::string> paramOrder;
    engine::Vec3 scale{1};
  };

  std::vector<PoolObject> _pools;

  void Awake() override;

  engine::GameObject* GetObjFromPool(int _index, const engine::Vec3& position,
                                     const engine::Quat& rotation, engine::Transform* _parent);
  engine::GameObject* GetObjFromPool(int _index, const engine::Vec3& position,
                                     const engine::Quat& rotation, engine::Transform* _parent,
                                     const Look& look);
  void ReturnObjectToPool(engine::GameObject& _targetObj, int _index);
  void ReturnAllObjectToPool();

  size_t IdleCount(int index) const;
  size_t HandedOutCount() const;

 private:
  struct Pool {
    std::vector<engine::Ref<engine::GameObject>> idle;
    std::vector<engine::Ref<engine::GameObject>> handedOut;
  };
  engine::GameObject* Build(int index, const Look& look);
  void PutAway(engine::GameObject& object, Pool& pool);

  std::vector<Pool> _poolScripts;
};
