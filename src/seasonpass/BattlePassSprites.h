#pragma once
// The season pass panel's own pictures, drawn by code once per process. Symbols drawn white
// are meant to be tinted by the image colour.
#include <memory>

#include "platform/ui/Sprite.h"

namespace BattlePassSprites {
/// A white tick on a green disc: a collected reward.
std::shared_ptr<engine::Sprite> Tick();
/// A padlock on a dark disc: a premium reward behind the closed track.
std::shared_ptr<engine::Sprite> Lock();
/// A wrapped present: tier 0, and a reward the reward list has no picture for.
std::shared_ptr<engine::Sprite> Gift();
/// A soft round glow, white.
std::shared_ptr<engine::Sprite> Glow();
/// A five-petal bloom: the pass points.
std::shared_ptr<engine::Sprite> Bloom();
/// A crown: the premium track.
std::shared_ptr<engine::Sprite> Crown();
/// A play sign in a ring, white: "watch a video".
std::shared_ptr<engine::Sprite> Play();
/// A cross, white.
std::shared_ptr<engine::Sprite> Cross();
/// A letter i, white.
std::shared_ptr<engine::Sprite> Info();
/// A gold bar with round ends and a shine: the filled part of the progress bar.
std::shared_ptr<engine::Sprite> BarFill();
/// A night-purple gradient, light at the top: the panel's backdrop.
std::shared_ptr<engine::Sprite> Backdrop();
}  // namespace BattlePassSprites
