#pragma once
// The parameters a station or hazard kind accepts in a level file (the schema of the one
// registry of track object kinds, persistence/TrackObjectParams.h).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/TrackObjectParams.h"
#include "persistence/TrackObjectRegistry.h"

using StationParam = TrackObjectParam;

/// A track object kind built by `build` whose parameters follow `schema` (kept alive by the
/// caller for the whole run: the schemas are function-local statics).
TrackObjectRegistry::Kind StationKind(void (*build)(engine::GameObject&, const TrackObjectEntry&),
                                      const std::vector<StationParam>& schema);
