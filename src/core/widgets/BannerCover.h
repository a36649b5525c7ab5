#pragma once
// A screen that covers everything (the loading screen): while it is shown the ad banner
// stays off the screen, and it comes back when the cover goes.
#include "platform/Component.h"

class BannerCover : public engine::Component {
  ENGINE_COMPONENT(BannerCover)

 public:
  void OnEnable() override;
  void OnDisable() override;
};
