/*
 * Starts one endless linear tween that adds 360 degrees to the local Z angle, so each restart
 * meets the same pose.
 */
#include "candles/ShineTweener.h"

#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

void ShineTweener::Start() {
  engine::Transform& t = transform();
  const engine::Vec3 start = t.LocalEulerAngles();
  engine::DOLocalRotate(t, start + engine::Vec3(0, 0, 360), rotateDuration,
                        engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}
