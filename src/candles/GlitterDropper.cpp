/*
 * Adds the station's texture to a chain candle entering its trigger and sums the returned amounts
 * in a gain text, which Update ticks.
 */
#include "candles/GlitterDropper.h"

#include "candles/CandleTag.h"
#include "candles/CollectableCandle.h"
#include "candles/ProcessedList.h"
#include "candles/StationSettings.h"
#include "core/GameSettings.h"
#include "core/widgets/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

void GlitterDropper::Start() { TakeSceneSettings(gameSettings); }

void GlitterDropper::OnTriggerEnter(engine::Collider& other) {
  if (!IsChainCandle(other.gameObject())) return;
  CollectableCandle* candle = other.gameObject().GetComponent<CollectableCandle>();
  // The list is what stops a candle with several trigger entries from being paid twice.
  if (!candle || ListHas(_processedCandles, *candle)) return;
  const float amount = candle->AddTexture(candleTexture);
  _processedCandles.emplace_back(*candle);
  gainText.AddToText(amount);
  SoundManager::Play("Glitter", 1);
}

void GlitterDropper::Update() {
  // Without settings the text's duration is 0.
  gainText.Tick(gameSettings ? gameSettings->priceAdditionTextDisappearDuration : 0,
                engine::Time::DeltaTime());
}
