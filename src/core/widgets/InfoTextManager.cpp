/*
 * Shows one message at a time by scaling a text and its backing from 0 to 1, holding, and scaling
 * back to 0. Awake hides both by the same scale. A running flag covers the whole sequence, and the
 * closing tween is created only when the opening one completes.
 */
#include "core/widgets/InfoTextManager.h"

#include <limits>

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kBackPadding = 90;  // canvas units around the text
}  // namespace

void InfoTextManager::Awake() {
  Singleton<InfoTextManager>::Awake();
  SetScale(0);
}

void InfoTextManager::Start() {
  // Over every screen, the level-end cards built after it included.
  transform().SetSiblingIndex(std::numeric_limits<int>::max());
}

void InfoTextManager::SetScale(float scale) {
  if (engine::Text* text = _infoText.Get()) text->transform().SetLocalScale(engine::Vec3(scale));
  if (engine::Transform* back = _infoBack.Get()) back->SetLocalScale(engine::Vec3(scale));
}

void InfoTextManager::ShowInfo(const std::string& message, int fontSize) {
  // A message that arrives during the rise, the hold or the fall is dropped, not queued.
  if (_isAnimationRunning) return;
  engine::Text* text = _infoText.Get();
  if (!text) return;
  // Raised only after the text is known to exist; otherwise a call without one would block all
  // later messages, as no tween would clear the flag.
  _isAnimationRunning = true;
  text->fontSize = static_cast<float>(fontSize);
  _message = message;
  text->SetText("<b>" + message + "</b>");
  if (engine::Transform* back = _infoBack.Get()) {
    if (auto* rect = back->gameObject().GetComponent<engine::RectTransform>()) {
      // Measured after the font size and the new string are set, because the width depends on
      // both. The height comes from the font size alone: size 50 gives 80.
      rect->sizeDelta.x = text->PreferredWidth() + kBackPadding;
      rect->sizeDelta.y = text->fontSize * 1.6f;
    }
  }
  SetScale(0);
  // Real time: the line also shows over the paused settings menu.
  engine::Ref<InfoTextManager> self(this);
  engine::DOFloat(0, 1, _textStartDuration,
                  [self](float s) {
                    if (self) self->SetScale(s);
                  })
      .SetEase(_textStartEase)
      .SetUpdate(true)
      .SetLink(*this)
      .OnComplete([self] {
        if (!self) return;
        engine::DOFloat(1, 0, self->_textEndDuration,
                        [self](float s) {
                          if (self) self->SetScale(s);
                        })
            .SetEase(self->_textEndEase)
            .SetDelay(self->_animationEndDelay)
            .SetUpdate(true)
            .SetLink(*self)
            .OnComplete([self] {
              if (self) self->_isAnimationRunning = false;
            });
      });
}
