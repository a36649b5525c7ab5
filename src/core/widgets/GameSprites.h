#pragma once
// The game's UI pictures, drawn by code once per process.
#include <memory>

#include "platform/ui/Sprite.h"

namespace GameSprites {
/// A faceted pink crystal (the level-complete reward).
std::shared_ptr<engine::Sprite> Crystal();
/// A gold coin with a rim and a shine.
std::shared_ptr<engine::Sprite> Coin();
/// A pointing hand seen from the back, for the swerve tutorial.
std::shared_ptr<engine::Sprite> Hand();
/// A five-pointed star.
std::shared_ptr<engine::Sprite> Star();
}  // namespace GameSprites
