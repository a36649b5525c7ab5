#include "persistence/PersistentManagerRoot.h"

#include "persistence/LevelLoader.h"
#include "persistence/SaveSystem.h"
#include "platform/GameObject.h"
#include "platform/World.h"

void PersistentManagerRoot::Awake() {
  engine::GameObject& root = gameObject();
  // Only a scene root can survive loads; the root is authored at the top of its scene.
  if (!root.transform().Parent()) engine::World::Current().DontDestroyOnLoad(root);
  if (!_saveSystem) _saveSystem = std::make_shared<SaveSystem>();
  isUsingPreloadScene = true;
}

void PersistentManagerRoot::Start() {
  LevelLoader* loader = levelLoader.Get();
  if (!loader) return;
  loader->SetSaveData(_saveSystem->SharedData());
  loader->InitLevelSequence();
  if (isUsingPreloadScene) loader->LoadCurrentLevel();
}

LevelLoader* PersistentManagerRoot::GetLevelLoader() const { return levelLoader.Get(); }
