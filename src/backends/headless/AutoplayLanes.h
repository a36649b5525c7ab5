#pragma once
// Where the autoplay bot steers: it looks down the track from the runner, sees what lies
// across each lane (candles to pick up, stations that pay, hazards that cost), and picks the
// lane worth most. Hazards count while any part of the chain could still meet them, so the
// bot settles into a safe lane early and stays there until the chain has passed; goodies
// count ahead of the chain's front, nearer ones more.
//
// The scene is surveyed once in a while (a new level, or every couple of seconds); between
// surveys only the things that move are read again, so a frame costs little.
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

class CollectableCandle;
class Coin;
class GroundSaw;

struct LaneFeature {
  float x0, x1;  // across the track
  float z0, z1;  // along it
  float weight;  // positive: worth steering into; negative: to keep clear of
  bool hazard;
};

class AutoplayLanes {
 public:
  /// What lies on the track now.
  const std::vector<LaneFeature>& Features(double realTime);
  /// The best runner X in [minX, maxX] given the runner, the chain's front and the target
  /// the runner steers to now (a close second is not worth a swerve).
  static float Choose(const std::vector<LaneFeature>& features, const engine::Vec3& runner,
                      float chainFrontZ, int chainLength, float currentTarget, float minX,
                      float maxX);

 private:
  void Survey();

  engine::ObjectId _surveyedScene;
  double _surveyedAt = -1e9;
  std::vector<engine::Ref<CollectableCandle>> _candles;
  std::vector<engine::Ref<Coin>> _coins;
  std::vector<engine::Ref<GroundSaw>> _saws;
  std::vector<LaneFeature> _fixed;  // stations, zones, crushers and knives stay put
  std::vector<LaneFeature> _features;
};
