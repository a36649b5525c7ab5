/*
 * Takes one wax layer from a chain candle on trigger entry, ignoring objects that lack the chain
 * tag or a CollectableCandle.
 */
#include "candles/CandleBurningZone.h"

#include "candles/CandleTag.h"
#include "candles/CollectableCandle.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

void CandleBurningZone::OnTriggerEnter(engine::Collider& other) {
  if (!IsChainCandle(other.gameObject())) return;
  if (CollectableCandle* candle = other.gameObject().GetComponent<CollectableCandle>()) {
    candle->RemoveColorLayer();
  }
}
