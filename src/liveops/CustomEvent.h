#pragma once
// One seasonal event, spawned by the custom events when its remote switch is on. From its
// first level on it starts itself, spawns its join button and join panel into the start
// screen, and opens the panel by itself once when a trial has left it a force landing.
#include "liveops/CustomEventData.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

class CustomEvent : public engine::Component {
 public:
  CustomEventData _myEventData;
  engine::Ref<engine::GameObject> _eventJoinButton;
  engine::Ref<engine::GameObject> _eventJoinPanel;

  void Start() override;

  /// Opens the join panel; `_isButtonFunc` tells a tap from an automatic opening.
  virtual void JoinButtonFunction(bool _isButtonFunc) = 0;
  /// The event's own start-up, once its first level is reached.
  virtual void CustomEventAwakeFunction() = 0;

  /// The remote first level of the event (the save record's level number).
  int ActiveLevel() const;

 protected:
  /// The join button's click: the button's own opening.
  void OnJoinButtonClicked() { JoinButtonFunction(true); }

 private:
  engine::GameObject* SpawnInterface(const EventPieceTemplate& piece, engine::GameObject* parent);
  engine::Routine ForceLanding();
};
