#pragma once
// Builds the score wall on `wallObject`: the wall, its generator, the layer template and the
// best-score marker ("HighScoreIndicator", a child of the wall). The layers themselves are
// made when the wall wakes. The wall's face is its local x-y plane, read from -z; it is
// meant to stand with its foot at world y 0, behind the money tower.
#include "platform/GameObject.h"

class GameSettings;
class LevelEndWall;

LevelEndWall& BuildLevelEndWall(engine::GameObject& wallObject, GameSettings* settings);
