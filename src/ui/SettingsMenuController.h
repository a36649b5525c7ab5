#pragma once
// The settings menu's two switches, vibration and sound: each shows the on or the off
// picture. The coordinator owns what the switches mean.
#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"

class SettingsMenuController : public engine::Component {
  ENGINE_COMPONENT(SettingsMenuController)

 public:
  engine::Ref<engine::Image> vibrationButtonImage;
  engine::Ref<engine::Image> soundButtonImage;
  std::shared_ptr<engine::Sprite> onImage;
  std::shared_ptr<engine::Sprite> offImage;

  void SetVibrationState(bool open) { Show(vibrationButtonImage.Get(), open); }
  void SetSoundState(bool open) { Show(soundButtonImage.Get(), open); }

 private:
  void Show(engine::Image* image, bool open) const;
};
