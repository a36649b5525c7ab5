#pragma once
// The level label and the progress bar of the heads-up display. The bar follows the runner
// from where it stands at the start to the finish line.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class FinishLine;

class LevelProgressUI : public engine::Component {
  ENGINE_COMPONENT(LevelProgressUI)

 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> levelNumberTextField;
  // Found at start when not set: the runner and the level's finish line.
  engine::Ref<engine::Transform> runner;
  engine::Ref<FinishLine> finishLine;

  void SetLevelNumber(int levelNumber);
  void SetSliderValuePercent(float percent);

  void Start() override;
  void Update() override;

 private:
  float _startZ = 0;
};
