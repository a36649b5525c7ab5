#pragma once
// Builds the two level-end cards under the game canvas: "WinCanvas" (with the button
// ControlNames::kNextButton) and "FailCanvas" (with ControlNames::kRetryButton), both inactive.
#include "platform/GameObject.h"

class FailCanvasController;
class GameSettings;
class WinCanvasController;

struct LevelEndCards {
  WinCanvasController* win = nullptr;
  FailCanvasController* fail = nullptr;
};

LevelEndCards BuildLevelEndCards(engine::GameObject& canvas, GameSettings* settings);
