/*
 * Turns a candle upright on its first contact and remembers it in a list that later contacts are
 * checked against.
 */
#include "candles/VerticalTurningZone.h"

#include "candles/CandleTag.h"
#include "candles/ProcessedList.h"
#include "candles/Rolling.h"
#include "core/widgets/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

void VerticalTurningZone::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& object = other.gameObject();
  if (!IsChainCandle(object) && !IsLooseCandle(object)) return;
  Rolling* rolling = object.GetComponent<Rolling>();
  if (!rolling || ListHas(_processedCandles, *rolling)) return;
  // Listed so that entering again neither repeats the turn nor the sound.
  _processedCandles.emplace_back(*rolling);
  rolling->SetVertical();
  SoundManager::Play("Rotate", 1);
}
