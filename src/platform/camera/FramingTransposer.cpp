/*
 * Finds the camera position that puts the target at its screen spot, then jumps there or eases
 * there through SmoothDamp, whose velocity is kept between calls.
 */
#include "platform/camera/FramingTransposer.h"

#include <cmath>

#include "platform/Input.h"
#include "platform/World.h"

namespace engine {

Vec3 FramingTransposer::Place(const Vec3& target, const Quat& rotation, float fieldOfView,
                              const Vec3& current, float deltaTime) {
  const Vec2 screen = World::HasCurrent() ? Input::ScreenSize() : Vec2(1080, 1920);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  const float halfHeight = cameraDistance * std::tan(glm::radians(fieldOfView) * 0.5f);
  // The target's place in view space: `cameraDistance` ahead, shifted to its screen spot.
  const Vec3 inView((screenX - 0.5f) * 2 * halfHeight * aspect, (screenY - 0.5f) * 2 * halfHeight,
                    cameraDistance);
  // With a field of view of 90 and distance 10, `halfHeight` is 10; `screenY` 0.75 then puts the
  // camera 5 units below the target.
  const Vec3 wanted = target - rotation * inView;
  if (damping <= 0 || !_settled) {
    _settled = true;
    _velocity = Vec3(0);
    return wanted;
  }
  return SmoothDamp(current, wanted, _velocity, damping, deltaTime);
}

}  // namespace engine
