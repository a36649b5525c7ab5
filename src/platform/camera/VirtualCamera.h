#pragma once
// A virtual camera: a wish for where the real camera should be. Of all enabled virtual
// cameras the one with the highest priority is live (equal priorities: the one enabled
// last); the CameraBrain on the real camera films through it and blends when it changes.
// Without a framing component a camera with a follow target keeps `followOffset` from it
// (world axes, or turned with the target's heading); with a look-at target it turns towards
// it; otherwise its own transform is the shot. A CameraNoise on the same object shakes the shot.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace engine {

struct CameraState {
  Vec3 position{0};
  Quat rotation = IdentityRotation;
  float fieldOfView = 60;

  /// `t` of the way from `a` to `b` (position and field of view straight, rotation on the
  /// shortest arc).
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

class VirtualCamera final : public Component {
  ENGINE_COMPONENT(VirtualCamera)

 public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vec3 followOffset{0, 5, -10};
  /// The offset turns with the follow target's heading (its turn about world up), so a
  /// turning target swings the camera round it.
  bool offsetInTargetHeading = false;
  float fieldOfView = 60;  // vertical, degrees
  /// Far clipping distance the real camera takes while this one is live, in world units;
  /// 0 leaves the camera's own.
  float farClip = 0;
  /// Above 0: on a wide screen the vertical field of view narrows so the horizontal one
  /// stays within this many degrees (a view made for a tall screen keeps its width).
  float maxHorizontalFieldOfView = 0;

  /// Works out this frame's shot, moves this object there and returns the shot with noise.
  CameraState UpdateState(float deltaTime);
  /// The vertical field of view it films with on a screen of width / height `aspect`.
  float FieldOfViewFor(float aspect) const;
  /// Where this camera keeps itself from its follow target, in world axes.
  Vec3 WorldFollowOffset() const;
  /// The shot of the last update (noise included).
  const CameraState& State() const { return _state; }
  /// Rises each time a camera is enabled; the latest wins a tie of priorities.
  uint64_t ActivationStamp() const { return _activation; }

  /// The live camera among the enabled ones, or null.
  static VirtualCamera* Live();
  /// Every enabled virtual camera of the current world.
  static const std::vector<Ref<VirtualCamera>>& Enabled();

  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraState _state;
  uint64_t _activation = 0;
};

}  // namespace engine
