/*
 * Listens from Awake until OnDestroy rather than while enabled, so deactivating the object in Hide
 * does not end the subscription.
 */
#include "core/widgets/HideOnLevelEnd.h"

#include "core/EventManager.h"
#include "platform/GameObject.h"

void HideOnLevelEnd::Awake() {
  if (_subscribed) return;
  EventManager::LevelCompleted.Add(this, &HideOnLevelEnd::Hide);
  _subscribed = true;
}

void HideOnLevelEnd::OnDestroy() {
  if (_subscribed) EventManager::LevelCompleted.Remove(this, &HideOnLevelEnd::Hide);
  _subscribed = false;
}

void HideOnLevelEnd::Hide() { gameObject().SetActive(false); }
