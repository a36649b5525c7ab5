#pragma once
// Builds the score wall on `wallObject`: the wall, its generator and the layer template.
// The layers themselves are made when the wall wakes.
#include "platform/GameObject.h"

class GameSettings;
class LevelEndWall;

LevelEndWall& BuildLevelEndWall(engine::GameObject& wallObject, GameSettings* settings);
