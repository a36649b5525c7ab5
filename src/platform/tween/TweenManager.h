#pragma once
// Runs the tweens of one world, once per frame after the updates.
namespace engine {

class TweenManager {
 public:
  void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
