#pragma once
// A heads-up element that goes away when the level is completed (the level label and the
// settings button): the level-end views then have the top of the screen to themselves, but
// for the money panel.
#include "platform/Component.h"

class HideOnLevelEnd : public engine::Component {
  ENGINE_COMPONENT(HideOnLevelEnd)

 public:
  HideOnLevelEnd() = default;
  HideOnLevelEnd(const HideOnLevelEnd& other) : Component(other) {}  // subscribes on its own

  void Awake() override;
  void OnDestroy() override;

 private:
  void Hide();
  bool _subscribed = false;
};
