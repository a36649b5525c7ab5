/*
 * Adds the button to the start screen's elements once and hides it when a session starts.
 */
#include "liveops/CustomEventJoinButton.h"

#include "liveops/CustomEventManager.h"
#include "platform/GameObject.h"

void CustomEventJoinButton::OnEnable() {
  CustomEventManager* events = CustomEventManager::Instance();
  if (!events || !events->hooks.onStartSession || _startSession) return;
  _startSession = events->hooks.onStartSession;
  _startSession->Add(this, &CustomEventJoinButton::HideJoinButton);
}

// Leaves the event remembered in OnEnable, without needing the manager to still exist.
// HideJoinButton deactivates the object and so leads here; showing it again subscribes anew.
void CustomEventJoinButton::OnDisable() {
  if (!_startSession) return;
  _startSession->Remove(this, &CustomEventJoinButton::HideJoinButton);
  _startSession = nullptr;
}

void CustomEventJoinButton::Start() {
  CustomEventManager* events = CustomEventManager::Instance();
  if (_listed || !events || !events->hooks.addStartScreenElement) return;
  events->hooks.addStartScreenElement(gameObject());
  _listed = true;
}

void CustomEventJoinButton::HideJoinButton() { gameObject().SetActive(false); }
