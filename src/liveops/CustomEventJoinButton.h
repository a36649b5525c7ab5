#pragma once
// An event's join button on the start screen: hidden when play starts, shown again with the
// start screen (it joins the start screen's own elements).
#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class CustomEventJoinButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _myButton;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  template <class T>
  void AddListenerToJoinButton(T& target, void (T::*method)());
  void HideJoinButton();
  engine::GameObject& AddJoinButton() { return gameObject(); }

 private:
  bool _listed = false;
  GameEvent<>* _startSession = nullptr;  // a static event, kept to leave it again
};

#include "platform/ui/Button.h"

template <class T>
void CustomEventJoinButton::AddListenerToJoinButton(T& target, void (T::*method)()) {
  if (engine::Button* button = _myButton.Get()) button->AddListener(target, method);
}
