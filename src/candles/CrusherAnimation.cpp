/*
 * Derives the head's height from a running clock and writes it to local Y each frame.
 */
#include "candles/CrusherAnimation.h"

#include <cmath>

#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void CrusherAnimation::Start() {
  _clock = phase;
  Update();
}

float CrusherAnimation::HeightAt(float seconds) const {
  // The cycle stretches if the moves need longer; the defaults take 1.1 s of 2, leaving 0.9 s at
  // rest.
  const float cycle = std::max(cycleDuration, slamDuration + holdDuration + riseDuration);
  float t = cycle > 0 ? std::fmod(seconds, cycle) : 0;
  // fmod keeps the sign, so a negative phase is wrapped forward here.
  if (t < 0) t += cycle;
  if (t < slamDuration) {
    const float k = t / slamDuration;
    return engine::Lerp(upY, downY, k * k);  // falls faster and faster
  }
  t -= slamDuration;
  if (t < holdDuration) return downY;
  t -= holdDuration;
  if (t < riseDuration) return engine::Lerp(downY, upY, t / riseDuration);
  return upY;
}

bool CrusherAnimation::IsDown() const { return HeightAt(_clock) < downY + (upY - downY) * 0.5f; }

void CrusherAnimation::Update() {
  engine::Transform& t = transform();
  engine::Vec3 p = t.LocalPosition();
  p.y = HeightAt(_clock);
  t.SetLocalPosition(p);
  _clock += engine::Time::DeltaTime();
}
