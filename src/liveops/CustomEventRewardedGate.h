#pragma once
// An event's gate on the track. The first candle through it counts one unlock video,
// marks the next level start as the event's trial and holds popups back, whatever the
// video then does; the concrete gate plays the video.
#include "liveops/CustomEventData.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class BoxCollider;
}

class CustomEventRewardedGate : public engine::Component {
 public:
  CustomEventData _myEventData;
  engine::Ref<engine::BoxCollider> _gateCollider;

  void OnTriggerEnter(engine::Collider& other) override;
  virtual void GateFunction() = 0;

  bool Fired() const { return _fired; }

 private:
  bool _fired = false;
};
