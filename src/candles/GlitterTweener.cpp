/*
 * Starts one endless yoyo tween from the placed position to tweenAmount along its right, unless
 * the level editor is active.
 */
#include "candles/GlitterTweener.h"

#include "persistence/LevelEditorManager.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

void GlitterTweener::Start() {
  if (LevelEditorManager::IsActive()) return;  // the editor shows it standing still
  engine::Transform& t = transform();
  engine::DOMove(t, t.Position() + tweenAmount * t.Right(), tweenDuration)
      .SetLoops(-1, engine::LoopType::Yoyo);
}
