#pragma once
// Builds the two shop screens over the game (one with the colour palette tab, one without;
// the coordinator shows the one the palette switch asks for), each inactive under the
// canvas just below the settings menu: a top bar (close, title, money), the turning 3-D
// preview on a stage, the tab buttons and, on a cream card, each tab's cells in a scrolling
// grid. Cells are named by ControlNames (kCandleCell + index, kGlitterCell + index,
// kColorPaletteCell + palette ID). The palette cells are handed to the palette manager,
// which sorts them into the video and the money grid.
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "progression/ProgressionSession.h"

class ColorPaletteManager;
class GameSettings;
class ItemManager;
class UIManager;

struct ShopScreenParts {
  GameSettings* settings = nullptr;
  engine::Ref<ItemManager> items;
  engine::Ref<ColorPaletteManager> palettes;  // null: no palette tab is filled
  engine::InterfaceRef<ProgressionSession> session;
};

void BuildShopScreens(engine::GameObject& canvas, UIManager& ui, const ShopScreenParts& parts);
