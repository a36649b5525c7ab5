/*
 * Pairs a builder with its parameter schema.
 */
#include "candles/StationParams.h"

TrackObjectRegistry::Kind StationKind(void (*build)(engine::GameObject&, const TrackObjectEntry&),
                                      const std::vector<StationParam>& schema) {
  TrackObjectRegistry::Kind kind;
  kind.build = build;
  // Captured by reference, as the pointer below also is: a temporary vector would dangle.
  kind.validate = [&schema](const nlohmann::json& params) {
    return ValidateTrackObjectParams(params, schema);
  };
  kind.schema = &schema;
  return kind;
}
