#pragma once
// The shop's cell frames, drawn by code once per process at the cells' size (kCellSize
// canvas units, one texture pixel a unit): the four frames of an item cell and the two of
// a palette cell.
#include <memory>

#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace ShopSprites {

inline constexpr engine::Vec2 kCellSize{300, 340};

/// A cream card: an item the player owns ("ShopCellUnlocked").
std::shared_ptr<engine::Sprite> UnlockedFrame();
/// A grey card with a padlock: the item's level lies ahead ("ShopCellLocked").
std::shared_ptr<engine::Sprite> LockedFrame();
/// A lilac card with a green play badge at its foot: a video unlocks it ("ShopCellVideo").
std::shared_ptr<engine::Sprite> VideoFrame();
/// A cream card in a thick gold rim with a green tick: the chosen item ("ShopCellSelected").
std::shared_ptr<engine::Sprite> SelectedFrame();

/// The screen's backdrop: a plum-to-rose gradient, top to bottom, to stretch over it.
std::shared_ptr<engine::Sprite> Backdrop();
/// A round stage for the preview to stand on, seen from a little above.
std::shared_ptr<engine::Sprite> Podium();
/// A painter's palette with three paint dots, white, for the palette tab.
std::shared_ptr<engine::Sprite> PaletteIcon();

}  // namespace ShopSprites
