#pragma once
// The object that survives every scene load: it owns the save system and hands the record
// to the level loader.
#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"

class LevelLoader;
class SaveSystem;

class PersistentManagerRoot : public engine::Component {
  ENGINE_COMPONENT(PersistentManagerRoot)

 public:
  engine::Ref<LevelLoader> levelLoader;
  bool isUsingPreloadScene = true;

  void Awake() override;
  void Start() override;

  SaveSystem& GetSaveSystem() const { return *_saveSystem; }
  LevelLoader* GetLevelLoader() const;

 private:
  // Shared so a copy of the root (a template instantiated twice) never owns it twice.
  std::shared_ptr<SaveSystem> _saveSystem;
};
