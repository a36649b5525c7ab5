/*
 * Walks the hierarchy below the component and turns what it finds into the lists of a LevelData
 * record. Plain pointers to the placed objects and wax pools are gathered first; then the record's
 * old lists are cleared and refilled in the order of the walk. The finish line's z comes last and
 * keeps its former value when no finish line with a pivot is found.
 */
#include "persistence/PrefabConverterToData.h"

#include "persistence/FinishLine.h"
#include "persistence/InGameObject.h"
#include "persistence/LevelData.h"
#include "persistence/WaxPoolData.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {

// Goes depth first, an object before its children. The pointers are borrowed and hold only while
// the objects live, so they must not outlast the call.
void Collect(const engine::GameObject& object, std::vector<const InGameObject*>& placed,
             std::vector<const WaxPoolData*>& pools) {
  for (const auto& component : object.Components()) {
    if (auto* p = dynamic_cast<const InGameObject*>(component.get())) placed.push_back(p);
    if (auto* pool = dynamic_cast<const WaxPoolData*>(component.get())) pools.push_back(pool);
  }
  for (const engine::Transform* child : object.transform().Children()) {
    Collect(child->gameObject(), placed, pools);
  }
}

}  // namespace

void PrefabConverterToData::GetDataFromLevelPrefab(LevelData& record) const {
  std::vector<const InGameObject*> placed;
  std::vector<const WaxPoolData*> pools;
  for (const engine::Transform* child : transform().Children()) {
    Collect(child->gameObject(), placed, pools);
  }
  record.ClearObjects();
  record.ClearPools();
  for (const InGameObject* object : placed) {
    // Only carries the parameters and their key order to OrderedParams; its other fields stay at
    // their defaults.
    TrackObjectEntry item;
    item.params = object->params;
    item.paramOrder = object->paramOrder;
    record.AddObject(object->myObjectData.objectID, object->AuthoredPosition(),
                     object->AuthoredEulerAngles(), object->AuthoredScale(),
                     LevelData::OrderedParams(item));
  }
  for (const WaxPoolData* pool : pools) {
    // The three arrays grow in step, so one index means the same pool in each.
    record._levelCandlePoolIDArray.push_back(pool->PoolPaletteIndex());
    record._levelPoolsColorArray.push_back(pool->PoolColor());
    record._levelPoolsDarkColorArray.push_back(pool->PoolDarkColor());
  }
  // The level's own finish line, else the scene's (a template is kept out of searches).
  const FinishLine* finish = gameObject().GetComponentInChildren<FinishLine>(true);
  if (!finish) finish = engine::World::Current().FindObjectOfType<FinishLine>();
  if (finish) {
    if (const engine::Transform* pivot = finish->pivotPoint.Get()) {
      record.lastCursorZPos = pivot->Position().z;
    }
  }
}
