/*
 * Keeps the pickup's wick index and mesh in step through LoadWick, then on a chain candle's touch
 * reports the index to EventManager and opens that wick on every CollectableCandle found in the
 * world.
 */
#include "candles/CollectableWick.h"

#include <string>

#include "candles/CandleTag.h"
#include "candles/CollectableCandle.h"
#include "core/EventManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"

void CollectableWick::LoadWick(int _index) {
  if (_index < 0 || _index >= static_cast<int>(_wickMeshes.size())) {
    engine::Log::Warning("wick pickup: no wick " + std::to_string(_index) + " among " +
                         std::to_string(_wickMeshes.size()) + "; it keeps wick " +
                         std::to_string(wickIndex));
    return;
  }
  // The index changes even without a mesh filter; only the look is then skipped.
  wickIndex = _index;
  if (engine::MeshFilter* filter = _meshFilter.Get()) {
    filter->SetSharedMesh(_wickMeshes[static_cast<size_t>(_index)]);
  }
}

void CollectableWick::OnTriggerEnter(engine::Collider& other) {
  if (_collected || !IsChainCandle(other.gameObject())) return;
  // Set before the calls below, so a second candle's trigger returns early.
  _collected = true;
  EventManager::OnWickCollected(wickIndex);
  for (CollectableCandle* candle :
       engine::World::Current().FindObjectsOfType<CollectableCandle>()) {
    candle->OpenWick(wickIndex);
  }
  gameObject().SetActive(false);
}
