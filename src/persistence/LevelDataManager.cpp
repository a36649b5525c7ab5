/*
 * Turns the record picked by `_levelIndex` into pooled scene objects and answers queries about
 * that same record. LoadLevel sets the index; the palette, colour and ground queries then read
 * whatever record it points at, and give a neutral result when it points at none. GetPoolIndex and
 * GetPoolColors advance one shared `_currentPoolCounter`, so a call to one can move the position
 * of the other, and LoadLevel leaves that counter where it stands.
 */
#include "persistence/LevelDataManager.h"

#include "persistence/PoolManager.h"
#include "platform/Log.h"

const LevelData* LevelDataManager::Loaded() const {
  if (_levelIndex < 0 || _levelIndex >= static_cast<int>(_levelDatas.size())) return nullptr;
  return &_levelDatas[static_cast<size_t>(_levelIndex)];
}

// Casting const away is legal because `_levelDatas` is a non-const member reached through a
// non-const method. The pointer goes stale once that vector is replaced or reallocates.
LevelData* LevelDataManager::LoadedLevelData() { return const_cast<LevelData*>(Loaded()); }

void LevelDataManager::LoadLevel(int index) {
  // Stored before it is checked, so after a bad index Loaded() is null and the queries below fall
  // back too.
  _levelIndex = index;
  const LevelData* record = Loaded();
  PoolManager* pools = PoolManager::Instance();
  if (!record || !pools) {
    engine::Log::Warning("level data: nothing to load for record " + std::to_string(index));
    return;
  }
  for (size_t i = 0; i < record->_levelObjectIDArray.size(); ++i) {
    // A list too short for i is too short for every later object as well, so the loop stops here;
    // objects already placed stay.
    if (i >= record->_levelObjectPosArray.size() || i >= record->_levelObjectRotArray.size() ||
        i >= record->_levelObjectScaleArray.size()) {
      engine::Log::Warning("level data: object " + std::to_string(i) + " lacks a pose");
      break;
    }
    PoolManager::Look look;
    if (i < record->_levelObjectParamsArray.size()) {
      TrackObjectEntry item;
      LevelData::SplitParams(record->_levelObjectParamsArray[i], item);
      look.params = std::move(item.params);
      look.paramOrder = std::move(item.paramOrder);
    }
    // The pool builds an object of a new scale rather than stretching a finished one.
    look.scale = record->_levelObjectScaleArray[i];
    pools->GetObjFromPool(record->_levelObjectIDArray[i], record->_levelObjectPosArray[i],
                          engine::EulerToQuat(record->_levelObjectRotArray[i]), _levelParent.Get(),
                          look);
  }
}

void LevelDataManager::ClearLevelObjects() {
  if (PoolManager* pools = PoolManager::Instance()) pools->ReturnAllObjectToPool();
}

int LevelDataManager::GetPoolIndex() {
  const LevelData* record = Loaded();
  const int count = record ? static_cast<int>(record->_levelCandlePoolIDArray.size()) : 0;
  if (count == 0) return -1;
  // With three pools the counter runs 0, 1, 2; then 2 + 1 >= 3 resets it to -1 and the increment
  // gives 0 again. The test also catches a counter that GetPoolColors pushed past the end.
  if (_currentPoolCounter + 1 >= count) _currentPoolCounter = -1;
  _currentPoolCounter += 1;
  return record->_levelCandlePoolIDArray[static_cast<size_t>(_currentPoolCounter)];
}

std::pair<engine::Color, engine::Color> LevelDataManager::GetPoolColors() {
  const LevelData* record = Loaded();
  _currentPoolCounter += 1;
  const size_t i = static_cast<size_t>(std::max(0, _currentPoolCounter));
  if (!record || i >= record->_levelPoolsColorArray.size() ||
      i >= record->_levelPoolsDarkColorArray.size()) {
    return {engine::Color{1, 1, 1, 1}, engine::Color{0.5f, 0.5f, 0.5f, 1}};
  }
  return {record->_levelPoolsColorArray[i], record->_levelPoolsDarkColorArray[i]};
}

std::array<std::shared_ptr<engine::Material>, 3> LevelDataManager::GetGroundMaterials() const {
  std::array<std::shared_ptr<engine::Material>, 3> group;
  const LevelData* record = Loaded();
  const int g = record ? record->platformMaterialIndex : 0;
  for (int k = 0; k < 3; ++k) {
    // Group g owns slots 3g to 3g + 2, so group 2 reads 6, 7 and 8. A slot outside the list leaves
    // its entry null without affecting the other two.
    const int i = 3 * g + k;
    if (i >= 0 && i < static_cast<int>(_groundMaterials.size())) {
      group[static_cast<size_t>(k)] = _groundMaterials[static_cast<size_t>(i)];
    }
  }
  return group;
}
