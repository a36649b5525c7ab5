#pragma once
// The menus the coordinator opens over the game, each built inactive under the canvas.
#include "platform/GameObject.h"

class UIManager;

namespace MenuScreens {
void BuildSettingsMenu(engine::GameObject& canvas, UIManager& ui);
void BuildSmallBusinessPreview(engine::GameObject& canvas, UIManager& ui);
/// The pop-up info line, shown above everything.
void BuildInfoLine(engine::GameObject& canvas);
}  // namespace MenuScreens
