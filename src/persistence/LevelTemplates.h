#pragma once
// The level templates of the game's level files, each built the first time it is played:
// a run of one level makes one of them, not all. Shared by every copy of the level loader.
#include <vector>

#include "persistence/LevelTemplateData.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class LevelTemplates {
 public:
  /// `levels` lives at least as long as this (the game's content, for the process).
  explicit LevelTemplates(const std::vector<LevelTemplateData>& levels);

  size_t Count() const { return _levels.size(); }
  /// The template of level file `index` (0-based), built now if it was not yet.
  engine::GameObject* Get(size_t index);

 private:
  const std::vector<LevelTemplateData>& _levels;
  std::vector<engine::Ref<engine::GameObject>> _built;
};
