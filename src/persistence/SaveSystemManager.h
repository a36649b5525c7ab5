#pragma once
// Scene-level access to the player's record, and the full reset of admin mode.
#include "core/Singleton.h"
#include "platform/Object.h"

class PersistentManagerRoot;
struct SaveData;

class SaveSystemManager : public Singleton<SaveSystemManager> {
  ENGINE_COMPONENT(SaveSystemManager)

 public:
  engine::Ref<PersistentManagerRoot> _persistentManagerRootScript;

  /// The current record, or null when no persistent root exists.
  SaveData* GetSaveData() const;
  PersistentManagerRoot* GetPersistentManagerRoot() const;
  /// A fresh record becomes current, is written, and goes to the level loader.
  void ResetAllGameData();
};
