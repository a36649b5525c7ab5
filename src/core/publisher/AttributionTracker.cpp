/*
 * Keeps tokens of the right length in one process-wide list and logs them; a token of another
 * length leaves only a warning.
 */
#include "core/publisher/AttributionTracker.h"

#include "platform/Log.h"

namespace {
std::vector<std::string>& Installs() {
  static std::vector<std::string> tokens;
  return tokens;
}
}  // namespace

void AttributionTracker::TrackEvent(const std::string& token) {
  // The length is counted in bytes, so a non-ASCII letter in UTF-8 counts more than once.
  if (token.size() != kTokenLength) {
    engine::Log::Warning("attribution: ignoring token \"" + token + "\": it is not " +
                         std::to_string(kTokenLength) + " characters");
    return;
  }
  Installs().push_back(token);
  engine::Log::Info("attribution: tracked " + token);
}

const std::vector<std::string>& AttributionTracker::Tracked() { return Installs(); }

void AttributionTracker::ClearTracked() { Installs().clear(); }
