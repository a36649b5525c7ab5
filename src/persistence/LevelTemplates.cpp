#include "persistence/LevelTemplates.h"

#include "persistence/TrackObjectRegistry.h"
#include "platform/World.h"

LevelTemplates::LevelTemplates(const std::vector<LevelTemplateData>& levels)
    : _levels(levels), _built(levels.size()) {}

engine::GameObject* LevelTemplates::Get(size_t index) {
  if (index >= _levels.size()) return nullptr;
  if (!_built[index]) {
    // Made apart, so the ids of the level's objects in play are those a start-up that made
    // every template first would give them.
    _built[index] = engine::World::Current().BuildTemplateApart([&]() -> engine::GameObject& {
      return TrackObjectRegistry::BuildTemplate(_levels[index], /*forPlay=*/true);
    });
  }
  return _built[index].Get();
}
