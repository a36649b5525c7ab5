/*
 * Forwards a trigger's enter, stay and exit events to the touching candle's melt calls, so the
 * zone keeps no state of its own. The chain tag is tested on each event; loose candles and other
 * colliders are ignored.
 */
#include "candles/CandleMeltingZone.h"

#include "candles/CandleTag.h"
#include "candles/CollectableCandle.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace {
CollectableCandle* ChainCandle(engine::Collider& other) {
  if (!IsChainCandle(other.gameObject())) return nullptr;
  return other.gameObject().GetComponent<CollectableCandle>();
}
}  // namespace

void CandleMeltingZone::OnTriggerEnter(engine::Collider& other) {
  if (CollectableCandle* candle = ChainCandle(other)) candle->StartMelt();
}

void CandleMeltingZone::OnTriggerStay(engine::Collider& other) {
  if (CollectableCandle* candle = ChainCandle(other)) candle->Melt();
}

void CandleMeltingZone::OnTriggerExit(engine::Collider& other) {
  if (CollectableCandle* candle = ChainCandle(other)) candle->StopMelt();
}
