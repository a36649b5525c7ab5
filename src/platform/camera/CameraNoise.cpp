/*
 * Offsets a shot by six sine-based channels, three for position and three for angle. They depend
 * on game time alone, so nothing is kept between frames.
 */
#include "platform/camera/CameraNoise.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/camera/VirtualCamera.h"

namespace engine {
namespace {
// Two sines of unrelated frequencies per channel read as noise and stay within -1..1.
float Wobble(double t, float seed) {
  return 0.6f * static_cast<float>(std::sin(t * 1.0 + seed * 12.9898)) +
         0.4f * static_cast<float>(std::sin(t * 2.31 + seed * 78.233));
}
}  // namespace

void CameraNoise::Apply(CameraState& state) const {
  if (amplitudeGain == 0) return;
  const double t = Time::CurrentTime() * frequency * frequencyGain * 6.2831853;
  const Vec3 shift(Wobble(t, 1), Wobble(t, 2), Wobble(t, 3));
  const Vec3 turn(Wobble(t, 4), Wobble(t, 5), Wobble(t, 6));
  // Moves along the camera's own axes, so it must use the rotation before the next line wobbles
  // it.
  state.position += state.rotation * (shift * positionAmplitude * amplitudeGain);
  state.rotation = state.rotation * EulerToQuat(turn * rotationAmplitude * amplitudeGain);
}

}  // namespace engine
