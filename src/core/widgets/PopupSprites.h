#pragma once
// The announcement popups' pictures, drawn by code once per process and named as the popup
// data names them. Pictures with borders are nine-slice panels.
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace GameSprites {
/// "popup_panel" (a cream card), "popup_button_green" (a green pill), "popup_close" (a red
/// round button with a cross) and "popup_palettes" (a fan of banded candles). An unknown
/// name is logged and gives the cream card.
std::shared_ptr<engine::Sprite> PopupPicture(const std::string& name);
}  // namespace GameSprites
