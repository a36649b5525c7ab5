#pragma once
// Wires the run into the game scene: the runner's motion, the front stack, the price tag,
// the candle types and the starting chain. Called by the game scene builder once the
// runner, the managers, the camera and the tutorial object exist.
class GameSettings;

namespace engine {
class GameObject;
}

struct RunSceneParts {
  engine::GameObject& runner;    // has SwerveInputManager, PlayerMovementController, a body
  engine::GameObject& managers;  // has FrontStackMovementManager and PriceManager
  engine::GameObject& camera;
  engine::GameObject& tutorial;  // the start screen's swerve hint
  const GameSettings* settings;
};

void BuildRunScene(const RunSceneParts& parts);

/// Chain positions that get their own dip offsets; longer chains place the rest undipped.
inline constexpr int kChainOffsetSlots = 400;
