#pragma once
// Dresses the game's screens: the heads-up display (level label with progress bar, money
// panel "Hud/MoneyPanel" with "Coin" and "Text"), the pre-level menu around the start
// button (settings, shop, brand and small-business buttons; the bottom of the screen is
// left to the upgrade buttons), the swerve tutorial hand, the level-end business panel,
// and the menus the coordinator opens: settings, small-business preview, info line (the
// shops are built by BuildShopScreens).
// Control names are the ones in GameScenes; the cards and the brand popup dress themselves.
#include "platform/GameObject.h"

class UIManager;

/// `canvas` holds PreLevelMenu (with the start button), SwerveTutorial and BusinessUI.
/// Fills in the coordinator's fields for everything built here.
void DressGameScreens(engine::GameObject& canvas, UIManager& ui);
