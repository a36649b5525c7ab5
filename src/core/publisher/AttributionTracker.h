#pragma once
// The attribution tracker, embedded: it records each tracked token in memory and logs it.
// Tokens are six-character configuration values (assets/tuning/publisher.json); any
// other length is a configuration mistake that is logged and not tracked.
#include <string>
#include <vector>

class AttributionTracker {
 public:
  AttributionTracker() = delete;

  static constexpr size_t kTokenLength = 6;

  static void TrackEvent(const std::string& token);

  /// Tokens tracked in this process, in order.
  static const std::vector<std::string>& Tracked();
  static void ClearTracked();
};
