#pragma once
// The level-failed card with its retry button.
#include "platform/Component.h"

class FailCanvasController : public engine::Component {
  ENGINE_COMPONENT(FailCanvasController)

 public:
  float fadeInDuration = 0.6f;

  void SetAlpha(float alpha);
  void Appear();
  void OnRetryClicked();
};
