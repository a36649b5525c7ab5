#pragma once
// Builds the two shop screens over the game (one with the colour palette tab, one without;
// the coordinator shows the one the palette switch asks for), each inactive under the
// canvas just below the settings menu: a top bar (close, title, money), the turning 3-D
// preview on a stage, the tab buttons and, on a cream card, each tab's cells in a scrolling
// grid. Cells are named by ControlNames (kCandleCell + index, kGlitterCell + index,
// kColorPaletteCell + palette ID); an event candle's cell stands in a holder of its own
// ("EventItem" + index) that hides with the event. The palette cells are handed to the palette
// manager, which sorts them into the video and the money grid.
#include <map>

#include "core/Items.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "progression/ProgressionSession.h"
#include "progression/ShopItemEventController.h"

class ColorPaletteManager;
class GameSettings;
class ItemManager;
class UIManager;

struct ShopScreenParts {
  GameSettings* settings = nullptr;
  engine::Ref<ItemManager> items;
  engine::Ref<ColorPaletteManager> palettes;  // null: no palette tab is filled
  engine::InterfaceRef<ProgressionSession> session;
  /// The seasonal event of each event candle mode: the cells of its candles show only while
  /// that event is on and the player has reached it.
  std::map<Items::CandleTypes, ShopItemEventController::EventData> modeEvents;
};

void BuildShopScreens(engine::GameObject& canvas, UIManager& ui, const ShopScreenParts& parts);
