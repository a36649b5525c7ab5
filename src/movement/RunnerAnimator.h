#pragma once
// The worker's moves, made of looping tweens on its parts: a run cycle (legs and arms
// swinging, the body bobbing) while the runner moves, and a calm stance with a breath while
// it stands (before the start and at the level end). The arms stay forward on the chain.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class PlayerMovementController;

class RunnerAnimator : public engine::Component {
  ENGINE_COMPONENT(RunnerAnimator)

 public:
  engine::Ref<PlayerMovementController> movement;
  engine::Ref<engine::Transform> body;  // hips and everything above them
  engine::Ref<engine::Transform> torso;
  engine::Ref<engine::Transform> leftLeg;
  engine::Ref<engine::Transform> rightLeg;
  engine::Ref<engine::Transform> leftArm;
  engine::Ref<engine::Transform> rightArm;

  float stepSeconds = 0.17f;  // one stride of one leg
  float strideDegrees = 38;
  float leanDegrees = 18;   // the push: the torso leans into the chain while running
  float reachDegrees = 72;  // the arms held out forward, from hanging straight down

  void Start() override;
  void Update() override;

  bool IsRunning() const { return _running; }

 private:
  void Run();
  void Stand();
  void KillMoves();

  bool _running = false;
  bool _started = false;
  engine::Vec3 _bodyRest{0};
};
