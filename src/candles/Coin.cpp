/*
 * Pays the coin's value when the runner touches it; the destroyed check stops a second contact
 * from paying again.
 */
#include "candles/Coin.h"

#include "core/EventManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"

void Coin::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || gameObject().IsDestroyed()) return;
  EventManager::OnCoinCollected(coinValue);
  engine::World::Current().Destroy(gameObject());
}
