/*
 * Keeps the push hook alive across scenes and starts the service in Awake, ahead of the prompt
 * step in Start.
 */
#include "liveops/OneSignalManager.h"

#include "core/publisher/Kestrine.h"
#include "core/publisher/PushService.h"
#include "platform/GameObject.h"
#include "platform/World.h"

void OneSignalManager::Awake() {
  // Only an object without a parent is marked to persist; a child is left as it is.
  if (!transform().Parent()) engine::World::Current().DontDestroyOnLoad(gameObject());
  if (settings.isActive) PushService::Initialize(settings.AppId());
}

void OneSignalManager::Start() { OneSignalPromptForPushNotificationsResponse(false); }

void OneSignalManager::OneSignalPromptForPushNotificationsResponse(bool /*accepted*/) {
  _promptDone = true;
}

void OneSignalManager::SendKestrineEvent(const std::string& eventStatus) {
  Kestrine::Event(eventStatus, -1);
}
