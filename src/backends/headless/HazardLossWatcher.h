#pragma once
// Tells which hazard took each candle that left the chain during a run, for the balancing
// report. After every frame it reads the chain and the trigger pairs of the last physics
// step: a chain candle touching a hazard's collider remembers that hazard for a while. A
// candle that leaves the chain before the finish counts against the hazard it touched last;
// one a zone took within a single step (gone with its pairs) against the hazard its last
// place lies in; one broken off behind the others against the one its neighbours met. It
// only reads.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Collider;
}

class HazardLossWatcher {
 public:
  /// The hazard kinds of the level files, then "other" for a candle no hazard had touched.
  static constexpr std::array<std::string_view, 6> kKinds = {
      "saw", "knife", "crusher", "burning_zone", "melting_zone", "other"};

  HazardLossWatcher();
  ~HazardLossWatcher();
  HazardLossWatcher(const HazardLossWatcher&) = delete;
  HazardLossWatcher& operator=(const HazardLossWatcher&) = delete;

  /// Call after every frame of the run.
  void AfterFrame(double time);

  /// Candles lost to each kind of kKinds, in that order.
  const std::array<int, kKinds.size()>& Losses() const { return _losses; }
  bool Finished() const { return _finished; }
  bool Lost() const { return _lost; }

 private:
  struct Touch {
    size_t kind = 0;
    double time = -1;
  };
  void OnLevelCompleted() { _finished = true; }
  void OnSessionLost() { _lost = true; }
  static int HazardOf(const engine::Collider* collider);
  /// The hazard whose collider is nearest `place` (within a candle's reach), or -1.
  int HazardAt(const engine::Vec3& place);

  std::vector<engine::ObjectId> _chain;  // the chain's bodies after the last frame
  std::vector<engine::ObjectId> _now;
  std::vector<engine::ObjectId> _left;
  std::unordered_map<uint64_t, Touch> _touched;        // by the candle's body
  std::unordered_map<uint64_t, engine::Vec3> _places;  // by the candle's body, last frame
  // The colliders of the hazards of the level being played, found when first needed.
  std::vector<std::pair<engine::ObjectId, size_t>> _hazards;
  engine::ObjectId _hazardsOf;  // the session they were found for
  std::array<int, kKinds.size()> _losses{};
  bool _finished = false;
  bool _lost = false;
};
