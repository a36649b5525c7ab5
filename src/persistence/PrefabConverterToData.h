#pragma once
// Reads a level's placement data from the objects below this component: every placed
// object (InGameObject) and every wax pool, in hierarchy order, and the finish line's z.
#include "platform/Component.h"

struct LevelData;

class PrefabConverterToData : public engine::Component {
  ENGINE_COMPONENT(PrefabConverterToData)

 public:
  /// Refills every list of the record; the level file's own fields are left as they are.
  void GetDataFromLevelPrefab(LevelData& _currentLevelData) const;
};
