/*
 * Squashes the body and springs it back to the scale saved in Awake.
 */
#include "levelend/StoreSaleBounce.h"

#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

void StoreSaleBounce::Awake() { _restScale = transform().LocalScale(); }

void StoreSaleBounce::Play() {
  _bounce.Kill();
  engine::Transform& body = transform();
  body.SetLocalScale(_restScale);
  // With squash 0.18 the height drops to 0.82 of rest while width and depth grow to 1.09.
  const engine::Vec3 squashed =
      _restScale * engine::Vec3(1 + squash * 0.5f, 1 - squash, 1 + squash * 0.5f);
  _bounce =
      engine::DOSequence()
          .Append(engine::DOScale(body, squashed, duration * 0.3f).SetEase(engine::Ease::OutQuad))
          .Append(
              engine::DOScale(body, _restScale, duration * 0.7f).SetEase(engine::Ease::OutBack));
}
