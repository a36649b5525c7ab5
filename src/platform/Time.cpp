/*
 * Forwards each call to the clock of the current world, so nothing is stored here and a World must
 * exist first.
 */
#include "platform/Time.h"

#include <algorithm>

#include "platform/World.h"

namespace engine {

float Time::DeltaTime() {
  const Clock& c = World::Current().clock();
  // Slow motion doesn't shorten a fixed step, it makes steps rarer: at scale 0.5 this still gives
  // 0.02. Scale 0 gives 0, even when set midway through a frame's steps.
  return c.inFixedStep ? c.fixedDeltaTime * (c.timeScale > 0 ? 1.0f : 0.0f) : c.deltaTime;
}
float Time::UnscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
double Time::CurrentTime() { return World::Current().clock().time; }
double Time::RealtimeSinceStartup() { return World::Current().clock().unscaledTime; }
float Time::TimeScale() { return World::Current().clock().timeScale; }
// Negative scales become 0. World::Step applies the new scale to deltaTime from the next frame on.
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = std::max(0.0f, scale); }
int64_t Time::FrameCount() { return World::Current().clock().frameCount; }
int Time::TargetFrameRate() { return World::Current().clock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { World::Current().clock().targetFrameRate = fps; }

}  // namespace engine
