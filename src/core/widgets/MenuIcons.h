#pragma once
// Icons of the menus, drawn by code once per process. The symbols are white, to be tinted
// by the image colour; the two switch pictures carry their own colours.
#include <memory>

#include "platform/ui/Sprite.h"

namespace MenuIcons {
std::shared_ptr<engine::Sprite> Gear();
/// A shopping bag.
std::shared_ptr<engine::Sprite> Bag();
/// A shop front with an awning.
std::shared_ptr<engine::Sprite> Store();
/// A price tag: the brand's name.
std::shared_ptr<engine::Sprite> Tag();
std::shared_ptr<engine::Sprite> Speaker();
/// A phone between two shake marks.
std::shared_ptr<engine::Sprite> Vibration();
std::shared_ptr<engine::Sprite> Cross();
/// A green switch, knob on the right.
std::shared_ptr<engine::Sprite> SwitchOn();
/// A grey switch, knob on the left.
std::shared_ptr<engine::Sprite> SwitchOff();
}  // namespace MenuIcons
