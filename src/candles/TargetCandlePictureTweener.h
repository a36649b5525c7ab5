#pragma once
// The level's target-candle picture at a staged start: after 5 s its camera turns to show
// the candle from the front, then the picture shrinks into its corner.
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class GameSettings;

class TargetCandlePictureTweener : public engine::Component {
  ENGINE_COMPONENT(TargetCandlePictureTweener)

 public:
  static constexpr float kIntroWait = 5.0f;

  const GameSettings* gameSettings = nullptr;  // lives for the process
  engine::Ref<engine::Transform> targetCameraRotator;
  engine::Ref<engine::Transform> renderTexture;  // the picture's rectangle
  engine::Vec3 targetRotation{0};                // Euler degrees
  float rotateDuration = 1.0f;
  engine::Vec3 renderTextureScaleTarget{0.5f};
  engine::Vec3 renderTexturePositionTarget{0};  // local position
  float renderTexturePositionDuration = 0.5f;

  void Start() override;

 private:
  engine::Routine Intro();
};
