#pragma once
// A store's sales animation: the building squashes down and springs back up as the candles
// are sold. Sits on the building's body, below the store's root, so it never fights the
// store's grow tween.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"

class StoreSaleBounce : public engine::Component {
  ENGINE_COMPONENT(StoreSaleBounce)

 public:
  float squash = 0.18f;    // share of the height lost at the lowest point
  float duration = 0.45f;  // seconds for the whole bounce

  /// Starts the bounce from the body's resting scale; a bounce under way starts over.
  void Play();
  bool IsPlaying() const { return _bounce.IsActive(); }

  void Awake() override;

 private:
  engine::Vec3 _restScale{1};
  engine::Tween _bounce;
};
