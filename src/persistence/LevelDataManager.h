#pragma once
// Rebuilds a level from a LevelData record with objects taken from the PoolManager, and
// hands out the loaded record's wax-pool palette slots, pool colours and ground materials.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "persistence/LevelData.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace engine {
class Material;
}

class LevelDataManager : public Singleton<LevelDataManager> {
  ENGINE_COMPONENT(LevelDataManager)

 public:
  engine::Ref<engine::Transform> _levelParent;
  std::vector<LevelData> _levelDatas;
  /// Three materials per ground group.
  std::vector<std::shared_ptr<engine::Material>> _groundMaterials;
  int _currentPoolCounter = -1;
  int _levelIndex = 0;

  void SetLevelDataList(std::vector<LevelData> _dataArray) { _levelDatas = std::move(_dataArray); }
  /// Places every object of record `_targetLevelIndex` under the level parent.
  void LoadLevel(int _targetLevelIndex);
  void ClearLevelObjects();
  engine::Transform* GetLevelParent() const { return _levelParent.Get(); }
  /// The next wax pool's palette slot of the loaded record, cycling; -1 without any.
  int GetPoolIndex();
  /// The next wax pool's colour and dark colour (the counter does not wrap here; past the
  /// end, white and grey).
  std::pair<engine::Color, engine::Color> GetPoolColors();
  /// The ground group of the loaded record; empty entries when the group does not exist.
  std::array<std::shared_ptr<engine::Material>, 3> GetGroundMaterials() const;

  /// The record loaded last, or null.
  LevelData* LoadedLevelData();

 private:
  const LevelData* Loaded() const;
};
