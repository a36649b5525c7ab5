/*
 * Checks a level object's parameters against the schema of its kind. Each key present is looked up
 * and its value checked by type; the first fault ends the walk with its message. A missing key is
 * no fault, so code that reads parameters needs a fallback, as ParamColour has.
 */
#include "persistence/TrackObjectParams.h"

#include <cstdio>

namespace {

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

}  // namespace

std::string CheckTrackObjectParam(const nlohmann::json& value, const TrackObjectParam& p) {
  using Type = TrackObjectParam::Type;
  // Room enough: %g prints at most 13 characters here, so the longest text is 59.
  char range[96];
  switch (p.type) {
    case Type::Number:
    case Type::Integer: {
      const bool integer = p.type == Type::Integer;
      // A whole number must be written as one: 3 passes, but 3.0 is parsed as a float and refused.
      // Both ends of the range are allowed.
      const bool ok = integer ? value.is_number_integer() : value.is_number();
      if (ok && value.get<double>() >= p.lo && value.get<double>() <= p.hi) return "";
      std::snprintf(range, sizeof range, " must be a %s from %g to %g",
                    integer ? "whole number" : "number", p.lo, p.hi);
      return Quoted(p.key) + range;
    }
    case Type::Boolean:
      return value.is_boolean() ? "" : Quoted(p.key) + " must be true or false";
    case Type::Colour: {
      // FromHex returns its fallback for text it cannot read. No parsed colour has a negative red,
      // so -1 marks the failure.
      const engine::Color bad{-1, -1, -1, -1};
      if (value.is_string() &&
          engine::Color::FromHex(value.get<std::string>().c_str(), bad).r >= 0) {
        return "";
      }
      return Quoted(p.key) + " must be a colour written #RRGGBB";
    }
    case Type::Choice: {
      if (value.is_string()) {
        for (const std::string& choice : p.choices) {
          if (value.get<std::string>() == choice) return "";
        }
      }
      std::string list;
      for (const std::string& choice : p.choices) list += (list.empty() ? "" : ", ") + choice;
      return Quoted(p.key) + " must be one of " + list;
    }
  }
  return "";
}

std::string ValidateTrackObjectParams(const nlohmann::json& params,
                                      const TrackObjectSchema& schema) {
  for (auto it = params.begin(); it != params.end(); ++it) {
    const TrackObjectParam* known = nullptr;
    for (const TrackObjectParam& p : schema) {
      if (it.key() == p.key) known = &p;
    }
    if (!known) {
      std::string keys;
      for (const TrackObjectParam& p : schema) {
        keys += (keys.empty() ? "" : ", ") + std::string(p.key);
      }
      return "unknown parameter " + Quoted(it.key()) +
             (keys.empty() ? " (this kind takes none)" : " (known: " + keys + ")");
    }
    if (std::string bad = CheckTrackObjectParam(it.value(), *known); !bad.empty()) return bad;
  }
  return "";
}

engine::Color ParamColour(const nlohmann::json& params, const char* key,
                          const engine::Color& fallback) {
  auto it = params.find(key);
  // Reading another JSON type as a string would throw, so such a value counts as absent.
  if (it == params.end() || !it->is_string()) return fallback;
  return engine::Color::FromHex(it->get<std::string>().c_str(), fallback);
}
