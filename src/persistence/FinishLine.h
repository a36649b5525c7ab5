#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

/// The end of the track. Raises level completion when the runner enters it; it does not
/// guard against a second entry.
class FinishLine : public engine::Component {
  ENGINE_COMPONENT(FinishLine)

 public:
  /// Its z position is the level's end for the level tools and the store street.
  engine::Ref<engine::Transform> pivotPoint;

  void OnLevelFinishCrossed();
  void OnTriggerEnter(engine::Collider& other) override;
  float EndZ() const;
};
