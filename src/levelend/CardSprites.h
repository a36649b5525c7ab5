#pragma once
// The level-end cards' pictures, drawn by code once per process, beside the other game
// sprites.
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace GameSprites {
/// A standing candle with its flame, white, for tinted and filled progress images.
std::shared_ptr<engine::Sprite> CandleSilhouette();
/// The multiplier bar's pointer, tip down.
std::shared_ptr<engine::Sprite> Pointer();
/// A white play sign in a ring: "watch a video".
std::shared_ptr<engine::Sprite> VideoIcon();
/// A circular arrow: "try again".
std::shared_ptr<engine::Sprite> RetryIcon();
/// Soft light rays behind a presented item.
std::shared_ptr<engine::Sprite> Rays();
/// A rarity badge by sprite name ("rarity_common", "rarity_rare", "rarity_epic"); unknown
/// names are logged and give the common badge.
std::shared_ptr<engine::Sprite> RarityBadge(const std::string& name);
}  // namespace GameSprites
