#pragma once
// The one list of track object kinds: how each is built into a scene object, how its
// parameters are checked, and which parameters it takes (for the level editor).
// Subsystems register their kinds at start-up.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/LevelTemplateData.h"
#include "persistence/TrackObjectParams.h"
#include "platform/GameObject.h"

class TrackObjectRegistry {
 public:
  /// The ground's colour: one shared material for every level's track.
  static inline const engine::Color kTrackColor{0.93f, 0.74f, 0.62f, 1};

  struct Kind {
    /// Adds the kind's components to `object`, which already stands at the item's pose.
    std::function<void(engine::GameObject& object, const TrackObjectEntry& item)> build;
    /// An empty text when the parameters are fine, else what is wrong with them.
    std::function<std::string(const nlohmann::json& params)> validate;
    /// Every parameter the kind takes; null for none. Lives as long as the process.
    const TrackObjectSchema* schema = nullptr;
    /// A place that a live event reads from the level file (its gate); the level itself
    /// builds nothing there, so a level without the event plays as if it were absent.
    bool placeOnly = false;
  };

  static void Register(const std::string& name, Kind kind);
  static const Kind* Find(const std::string& name);
  /// Every registered kind, by name.
  static std::vector<std::string> Names();

  /// Builds a level as a template (kept out of play). `forPlay` (the level loader's
  /// templates) leaves out the places of live events, which only the events read.
  static engine::GameObject& BuildTemplate(const LevelTemplateData& level, bool forPlay = false);
  /// Builds one placed object under `parent` (null: a scene root): the kind's components,
  /// its pose and an InGameObject naming its kind and parameters. Null for an unknown kind.
  static engine::GameObject* BuildObject(const TrackObjectEntry& item, engine::Transform* parent);
  /// The ground of a level: from a little behind the start to the end of the store street.
  static engine::GameObject& BuildTrack(float trackLength, float trackWidth,
                                        engine::Transform* parent);

 private:
  static std::map<std::string, Kind>& Kinds();
};

/// The kind by which a level file places a live event's gate.
inline constexpr const char* kEventGateKind = "event_gate";
/// The kind by which a level file places the wick pickup that every third level offers.
inline constexpr const char* kWickSpotKind = "wick_spot";

/// Registers the kind every level ends with, the finish line, and the places of the event
/// gate and the offered wick.
void RegisterCoreTrackObjects();
