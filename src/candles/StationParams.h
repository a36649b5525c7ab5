#pragma once
// The parameters a station or hazard kind accepts in a level file, with their ranges, so
// the level check can name what is wrong: an unknown key, a value of the wrong kind or one
// out of range.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/TrackObjectRegistry.h"
#include "platform/Math.h"

struct StationParam {
  enum class Type { Number, Integer, Boolean, Colour, Choice };
  const char* key;
  Type type;
  double lo = 0;
  double hi = 0;
  std::vector<std::string> choices;  // Choice only

  static StationParam Number(const char* key, double lo, double hi) {
    return {key, Type::Number, lo, hi, {}};
  }
  static StationParam Integer(const char* key, double lo, double hi) {
    return {key, Type::Integer, lo, hi, {}};
  }
  static StationParam Boolean(const char* key) { return {key, Type::Boolean, 0, 0, {}}; }
  static StationParam Colour(const char* key) { return {key, Type::Colour, 0, 0, {}}; }
  static StationParam Choice(const char* key, std::vector<std::string> choices) {
    return {key, Type::Choice, 0, 0, std::move(choices)};
  }
};

/// An empty text when every key is known and fits; else what is wrong with the first
/// that does not.
std::string ValidateStationParams(const nlohmann::json& params,
                                  const std::vector<StationParam>& schema);

/// A "#RRGGBB" parameter, or `fallback` when absent (the level check has vetted it).
engine::Color ParamColour(const nlohmann::json& params, const char* key,
                          const engine::Color& fallback);

/// A track object kind built by `build` whose parameters follow `schema` (kept alive by the
/// caller for the whole run: the schemas are function-local statics).
TrackObjectRegistry::Kind StationKind(void (*build)(engine::GameObject&, const TrackObjectEntry&),
                                      const std::vector<StationParam>& schema);
