#pragma once
// The level-failed card with its retry button.
#include "platform/Component.h"
#include "platform/ui/CanvasGroup.h"

class FailCanvasController : public engine::Component {
  ENGINE_COMPONENT(FailCanvasController)

 public:
  float fadeInDuration = 0.6f;
  engine::Ref<engine::CanvasGroup> failCanvasGroup;

  void SetAlpha(float alpha);
  void Appear();
  void OnRetryClicked();

 private:
  bool _left = false;  // retry was pressed
};
