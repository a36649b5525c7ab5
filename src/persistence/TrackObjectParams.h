#pragma once
// The parameters a track object kind accepts in a level file, with their ranges and
// defaults, so the level check can name what is wrong (an unknown key, a value of the wrong
// kind or one out of range) and the level editor can show and step every parameter.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Math.h"

struct TrackObjectParam {
  enum class Type { Number, Integer, Boolean, Colour, Choice };
  const char* key;
  Type type;
  double lo = 0;
  double hi = 0;
  std::vector<std::string> choices;  // Choice only
  /// What the kind's builder uses when the level file leaves the key out; an empty text for
  /// a colour worked out from another value.
  nlohmann::json fallback;

  static TrackObjectParam Number(const char* key, double lo, double hi, double fallback) {
    return {key, Type::Number, lo, hi, {}, fallback};
  }
  static TrackObjectParam Integer(const char* key, double lo, double hi, int fallback) {
    return {key, Type::Integer, lo, hi, {}, fallback};
  }
  static TrackObjectParam Boolean(const char* key, bool fallback) {
    return {key, Type::Boolean, 0, 0, {}, fallback};
  }
  static TrackObjectParam Colour(const char* key, const char* fallback) {
    return {key, Type::Colour, 0, 0, {}, fallback};
  }
  static TrackObjectParam Choice(const char* key, std::vector<std::string> choices,
                                 std::string fallback) {
    return {key, Type::Choice, 0, 0, std::move(choices), std::move(fallback)};
  }
};

using TrackObjectSchema = std::vector<TrackObjectParam>;

/// An empty text when every key is known and fits; else what is wrong with the first
/// that does not.
std::string ValidateTrackObjectParams(const nlohmann::json& params,
                                      const TrackObjectSchema& schema);
/// What is wrong with one value of `param`, or an empty text.
std::string CheckTrackObjectParam(const nlohmann::json& value, const TrackObjectParam& param);

/// A "#RRGGBB" parameter, or `fallback` when absent (the level check has vetted it).
engine::Color ParamColour(const nlohmann::json& params, const char* key,
                          const engine::Color& fallback);
