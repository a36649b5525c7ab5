#pragma once
// Keeps the price tag beside an object while the level runs. Once the followed object has
// grown taller than 3.5 in local Y, the tag moves aside by that height so it stays readable.
// After a lost level the tag stays where it is.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class PriceTagPositioner : public engine::Component {
  ENGINE_COMPONENT(PriceTagPositioner)

 public:
  engine::Ref<engine::Transform> follow;

  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  bool Following() const { return _following; }

 private:
  void StopFollowing() { _following = false; }

  engine::Vec3 _offset{0};
  bool _following = true;
  bool _subscribed = false;
};
