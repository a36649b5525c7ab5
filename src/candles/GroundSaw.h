#pragma once
// A spinning saw blade standing in the track. After startDelay it may sweep sideways: a saw
// that starts Right sweeps between its start X and start X + sawSwingAmount, one that
// starts Left between start X - sawSwingAmount and start X. The blade always spins, also
// during the delay. The cutting itself is the candles' business (KnifeSliceableAsync).
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class GameSettings;

enum class SawSwingDirection { Left = 0, Right = 1 };

class GroundSaw : public engine::Component {
  ENGINE_COMPONENT(GroundSaw)

 public:
  SawSwingDirection sawSwingDirection = SawSwingDirection::Right;  // the first sweep
  float sawSwingAmount = 3;                                        // sweep width
  const GameSettings* gameSettings = nullptr;                      // lives for the process
  bool swing = true;
  float startDelay = 0;                    // seconds
  engine::Ref<engine::Transform> sawMesh;  // the blade that spins

  void Start() override;
  void Update() override;

  bool Started() const { return _started; }
  SawSwingDirection CurrentSwingDirection() const { return _currentSwingDirection; }
  engine::Vec3 StartPosition() const { return _startPosition; }

 private:
  bool _started = false;
  float _delayCounter = 0;
  engine::Vec3 _startPosition{0};
  SawSwingDirection _currentSwingDirection = SawSwingDirection::Right;
};
