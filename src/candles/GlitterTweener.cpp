#include "candles/GlitterTweener.h"

#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

void GlitterTweener::Start() {
  engine::Transform& t = transform();
  engine::DOMove(t, t.Position() + tweenAmount * t.Right(), tweenDuration)
      .SetLoops(-1, engine::LoopType::Yoyo);
}
