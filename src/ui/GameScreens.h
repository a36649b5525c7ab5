#pragma once
// Dresses the game's screens (built as bare objects by the scene) with layout, pictures
// and texts: the start prompt, the swerve tutorial hand, the level and money labels, the
// business panel's button. Control names stay as they are; the cards dress themselves.
#include "platform/GameObject.h"

class UIManager;

/// `canvas` holds PreLevelMenu, SwerveTutorial and BusinessUI.
void DressGameScreens(engine::GameObject& canvas, UIManager& ui);
