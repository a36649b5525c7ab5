#pragma once
// The one list of track object kinds: how each is built into a scene object and how its
// parameters are checked. Subsystems register their kinds at start-up.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "persistence/LevelTemplateData.h"
#include "platform/GameObject.h"

class TrackObjectRegistry {
 public:
  struct Kind {
    /// Adds the kind's components to `object`, which already stands at the item's pose.
    std::function<void(engine::GameObject& object, const TrackObjectEntry& item)> build;
    /// An empty text when the parameters are fine, else what is wrong with them.
    std::function<std::string(const nlohmann::json& params)> validate;
  };

  static void Register(const std::string& name, Kind kind);
  static const Kind* Find(const std::string& name);

  /// Builds a level as a template (kept out of play) for the level loader.
  static engine::GameObject& BuildTemplate(const LevelTemplateData& level);

 private:
  static std::map<std::string, Kind>& Kinds();
};

/// Registers the kind every level ends with: the finish line.
void RegisterCoreTrackObjects();
