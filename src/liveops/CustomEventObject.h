#pragma once
// A scene object that an event's mode shows or hides: registers with the custom events
// when enabled (except in the level editor), so the event finds it by its ID.
#include "liveops/CustomEventData.h"
#include "platform/Component.h"

class CustomEventObject final : public engine::Component {
  ENGINE_COMPONENT(CustomEventObject)

 public:
  CustomEventObjectData _myObjectData;

  void OnEnable() override;
  int GetObjectID() const { return _myObjectData.objectID; }
};
