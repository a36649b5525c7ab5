#include "candles/PriceTagPositioner.h"

#include "core/EventManager.h"

void PriceTagPositioner::Start() {
  if (follow) _offset = transform().Position() - follow->Position();
  EventManager::SessionLost.Add(this, &PriceTagPositioner::StopFollowing);
  _subscribed = true;
}

void PriceTagPositioner::OnDestroy() {
  if (_subscribed) EventManager::SessionLost.Remove(this, &PriceTagPositioner::StopFollowing);
  _subscribed = false;
}

void PriceTagPositioner::LateUpdate() {
  if (!_following || !follow) return;
  // A candle taller than 3.5 would hide the tag: move it aside by that height.
  const float height = follow->LocalScale().y;
  const float side = height > 3.5f ? height : _offset.x;
  transform().SetPosition(follow->Position() + engine::Vec3(side, _offset.y, _offset.z));
}
