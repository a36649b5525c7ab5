/*
 * Entering candles are filtered by tag and by the list of those already wrapped; PackageCandle
 * then returns the amount that goes to the gain text, which Update ticks each frame.
 */
#include "candles/PackagingZone.h"

#include "candles/CandleTag.h"
#include "candles/CollectableCandle.h"
#include "candles/ProcessedList.h"
#include "candles/StationSettings.h"
#include "core/GameSettings.h"
#include "core/widgets/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

void PackagingZone::Start() { TakeSceneSettings(gameSettings); }

void PackagingZone::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& object = other.gameObject();
  if (!IsChainCandle(object) && !IsLooseCandle(object)) return;
  CollectableCandle* candle = object.GetComponent<CollectableCandle>();
  // Entries are not removed here, so leaving and re-entering the zone does not pay twice.
  if (!candle || ListHas(_processedCandles, *candle)) return;
  _processedCandles.emplace_back(*candle);
  gainText.AddToText(candle->PackageCandle());
  // Raised first, so the pitch starts at 1.1.
  _pitch += 0.1f;
  SoundManager::Play("Package", _pitch);
}

void PackagingZone::Update() {
  gainText.Tick(gameSettings ? gameSettings->priceAdditionTextDisappearDuration : 0,
                engine::Time::DeltaTime());
}
