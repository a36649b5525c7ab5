#pragma once
// The candles the runner starts with (GameSettings::firstStackCount, raised by the longer
// chain upgrade): made at the start of the attempt right in front of the runner and joined
// to the chain, so the chain total starts at their price.
#include "platform/Component.h"
#include "platform/Object.h"

class GameSettings;

namespace engine {
class RigidBody;
}

class StartingChain : public engine::Component {
  ENGINE_COMPONENT(StartingChain)

 public:
  const GameSettings* gameSettings = nullptr;  // lives for the process
  engine::Ref<engine::RigidBody> runner;
  /// The most the upgrade can ask for; a bad remote value cannot flood the track.
  static constexpr int kMaxStartingCandles = 50;

  void Start() override;
  /// Makes and joins the starting candles now; returns how many.
  int Spawn();

 private:
  bool _spawned = false;
};
