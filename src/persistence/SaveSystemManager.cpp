/*
 * Reaches the player's record through the persistent root; without a root there is no record to
 * return or reset.
 */
#include "persistence/SaveSystemManager.h"

#include <memory>

#include "persistence/LevelLoader.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveSystem.h"

SaveData* SaveSystemManager::GetSaveData() const {
  PersistentManagerRoot* root = GetPersistentManagerRoot();
  return root ? &root->GetSaveSystem().Data() : nullptr;
}

PersistentManagerRoot* SaveSystemManager::GetPersistentManagerRoot() const {
  return _persistentManagerRootScript.Get();
}

void SaveSystemManager::ResetAllGameData() {
  PersistentManagerRoot* root = GetPersistentManagerRoot();
  if (!root) return;
  auto fresh = std::make_shared<SaveData>();
  // The shared_ptr overload keeps this very object, so the save system and the level loader are
  // given one record, not two copies.
  root->GetSaveSystem().SaveTheData(fresh);
  if (LevelLoader* loader = root->GetLevelLoader()) loader->SetSaveData(fresh);
}
