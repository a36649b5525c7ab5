/*
 * Runs a one-shot chain of timed waits and tweens, begun only when the settings ask for a staged
 * start.
 */
#include "candles/TargetCandlePictureTweener.h"

#include "core/GameSettings.h"
#include "platform/tween/Tweens.h"

void TargetCandlePictureTweener::Start() {
  if (gameSettings && gameSettings->stagedGameStart) StartCoroutine(Intro());
}

engine::Routine TargetCandlePictureTweener::Intro() {
  co_await engine::WaitForSeconds{kIntroWait};
  if (engine::Transform* rotator = targetCameraRotator.Get()) {
    engine::DOLocalRotate(*rotator, targetRotation, rotateDuration);
  }
  // Starting a tween does not hold up the coroutine, so this equal wait keeps the picture still
  // until the turn ends.
  co_await engine::WaitForSeconds{rotateDuration};
  if (engine::Transform* picture = renderTexture.Get()) {
    engine::DOScale(*picture, renderTextureScaleTarget, renderTexturePositionDuration);
    engine::DOLocalMove(*picture, renderTexturePositionTarget, renderTexturePositionDuration);
  }
  co_await engine::WaitForSeconds{renderTexturePositionDuration};
}
