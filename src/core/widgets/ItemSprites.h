#pragma once
// The cosmetic items' pictures, drawn by code once per process: the glitters and the candle
// shapes as the shop, the cards and the offers show them.
#include <memory>
#include <string>

#include "core/PaletteData.h"
#include "platform/ui/Sprite.h"

namespace GameSprites {
/// An item picture by sprite name ("shop_glitter_gold", "shop_candle_star", ...); unknown
/// names are logged and give a plain sparkle.
std::shared_ptr<engine::Sprite> ItemPicture(const std::string& name);
/// A palette's picture: its motif (`shopSprite`, "palette_candle": a pillar banded in the
/// palette's first four colours) in its colours; an unknown motif is logged and banded too.
std::shared_ptr<engine::Sprite> PalettePicture(const PaletteData& palette);
/// Whether `name` is one of the item pictures.
bool HasItemPicture(const std::string& name);
}  // namespace GameSprites
