/*
 * Starts endless bobbing for the arms and one looping coroutine per puff, unless the level editor
 * is active.
 */
#include "candles/WrapperTweener.h"

#include "persistence/LevelEditorManager.h"
#include "platform/tween/Tweens.h"

void WrapperTweener::Start() {
  if (LevelEditorManager::IsActive()) return;  // the editor shows it standing still
  for (const auto& target : upDownTweenTransforms) {
    engine::Transform* t = target.Get();
    if (!t) continue;
    // The end point is a world position taken once here; the yoyo then runs between it and the
    // start.
    engine::DOMove(*t, t->Position() + engine::Vec3(0, upTweenAmount, 0), tweenDuration)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (const auto& target : scaleTweenTransforms) {
    if (target) StartCoroutine(Puff(target));
  }
}

engine::Routine WrapperTweener::Puff(engine::Ref<engine::Transform> target) {
  for (;;) {
    engine::Transform* t = target.Get();
    if (!t) co_return;
    engine::DOScale(*t, scaleAmount, tweenDuration * 0.8f);
    co_await engine::WaitForSeconds{tweenDuration * 0.8f};
    // The target may be gone after a wait, so it is looked up again.
    if (!(t = target.Get())) co_return;
    engine::DOScale(*t, 1.5f, tweenDuration * 0.2f);
    // With the defaults a cycle lasts 0.4 + 0.1 + 0.2 = 0.7 s.
    co_await engine::WaitForSeconds{tweenDuration * 0.2f + scaleTweenWaitDuration};
    if (!(t = target.Get())) co_return;
    t->SetLocalScale(engine::Vec3(0));
  }
}
