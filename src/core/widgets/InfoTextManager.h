#pragma once
// The pop-up info line ("AD IS NOT READY"): grows in, stays a moment and shrinks away.
// One at a time: a request while a line is on screen is dropped, not queued.
#include <string>

#include "core/Singleton.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"

class InfoTextManager : public Singleton<InfoTextManager> {
  ENGINE_COMPONENT(InfoTextManager)

 public:
  engine::Ref<engine::Text> _infoText;
  /// A backing panel that grows and shrinks with the text and hugs its width; optional.
  engine::Ref<engine::Transform> _infoBack;
  engine::Ease _textStartEase = engine::Ease::OutBack;
  engine::Ease _textEndEase = engine::Ease::InQuad;
  float _textStartDuration = 0.25f;
  float _textEndDuration = 0.2f;
  float _animationEndDelay = 1.2f;

  void ShowInfo(const std::string& message, int fontSize);
  bool IsShowing() const { return _isAnimationRunning; }
  /// The line on screen, or the last one shown.
  const std::string& Message() const { return _message; }

  void Awake() override;
  void Start() override;

 private:
  void SetScale(float scale);

  bool _isAnimationRunning = false;
  std::string _message;
};
