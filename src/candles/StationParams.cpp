#include "candles/StationParams.h"

#include <cstdio>

namespace {

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

std::string CheckOne(const nlohmann::json& value, const StationParam& p) {
  char range[96];
  switch (p.type) {
    case StationParam::Type::Number:
    case StationParam::Type::Integer: {
      const bool integer = p.type == StationParam::Type::Integer;
      const bool ok = integer ? value.is_number_integer() : value.is_number();
      if (ok && value.get<double>() >= p.lo && value.get<double>() <= p.hi) return "";
      std::snprintf(range, sizeof range, " must be a %s from %g to %g",
                    integer ? "whole number" : "number", p.lo, p.hi);
      return Quoted(p.key) + range;
    }
    case StationParam::Type::Boolean:
      return value.is_boolean() ? "" : Quoted(p.key) + " must be true or false";
    case StationParam::Type::Colour: {
      const engine::Color bad{-1, -1, -1, -1};
      if (value.is_string() &&
          engine::Color::FromHex(value.get<std::string>().c_str(), bad).r >= 0) {
        return "";
      }
      return Quoted(p.key) + " must be a colour written #RRGGBB";
    }
    case StationParam::Type::Choice: {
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

}  // namespace

std::string ValidateStationParams(const nlohmann::json& params,
                                  const std::vector<StationParam>& schema) {
  for (auto it = params.begin(); it != params.end(); ++it) {
    const StationParam* known = nullptr;
    for (const StationParam& p : schema) {
      if (it.key() == p.key) known = &p;
    }
    if (!known) {
      std::string keys;
      for (const StationParam& p : schema) keys += (keys.empty() ? "" : ", ") + std::string(p.key);
      return "unknown parameter " + Quoted(it.key()) +
             (keys.empty() ? " (this kind takes none)" : " (known: " + keys + ")");
    }
    if (std::string bad = CheckOne(it.value(), *known); !bad.empty()) return bad;
  }
  return "";
}

engine::Color ParamColour(const nlohmann::json& params, const char* key,
                          const engine::Color& fallback) {
  auto it = params.find(key);
  if (it == params.end() || !it->is_string()) return fallback;
  return engine::Color::FromHex(it->get<std::string>().c_str(), fallback);
}

TrackObjectRegistry::Kind StationKind(void (*build)(engine::GameObject&, const TrackObjectEntry&),
                                      const std::vector<StationParam>& schema) {
  return {build, [&schema](const nlohmann::json& params) {
            return ValidateStationParams(params, schema);
          }};
}
