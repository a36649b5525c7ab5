#include "levelend/LevelEndWallScene.h"

#include "levelend/LevelEndWall.h"

LevelEndWall& BuildLevelEndWall(engine::GameObject& wallObject, GameSettings*) {
  return wallObject.AddComponent<LevelEndWall>();
}
