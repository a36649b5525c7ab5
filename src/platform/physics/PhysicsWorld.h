#pragma once
// Rigid bodies, colliders and trigger reports of one world.
namespace engine {

class PhysicsWorld {
 public:
  /// One fixed step: integration, then trigger enter / stay / exit reports.
  void Step(float dt);
};

}  // namespace engine
