/*
 * Looks up candle types by index and primes the main wax material for the chosen one. Start takes
 * the saved choice first and then writes the material, because the colour, band and scale all come
 * from that type; without save data the index keeps its earlier value.
 */
#include "candles/CandleManager.h"

#include <string>

#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Material.h"

void CandleManager::Start() {
  if (auto* root = engine::World::Current().FindObjectOfType<PersistentManagerRoot>()) {
    if (const auto& data = root->GetSaveSystem().SharedData()) {
      _chosenCandleIndex = data->chosenCandleIndex;
    }
  }
  GetCandleMaterialData();
}

// Returns a reference into _candleDataArray, so it must not be kept across changes to that array.
// Negative and too large indices fall back to type 0, which requires at least one entry.
const CandleData& CandleManager::GetCandleData(int _candleIndex) const {
  assert(!_candleDataArray.empty() && "CandleManager has no candle types: set _candleDataArray");
  if (_candleIndex < 0 || static_cast<size_t>(_candleIndex) >= _candleDataArray.size()) {
    engine::Log::Warning("candle type " + std::to_string(_candleIndex) +
                         " does not exist; using type 0");
    return _candleDataArray.front();
  }
  return _candleDataArray[static_cast<size_t>(_candleIndex)];
}

void CandleManager::GetCandleMaterialData() {
  if (!_candleMainMaterial || _candleDataArray.empty()) return;
  const CandleData& data = GetCandleData(_chosenCandleIndex);
  _candleMainMaterial->SetColor("Color_1", data.eventCandleBaseStartColor);
  // The first entry is the band value of a fresh candle; a type without entries gets 0.
  const float band = data.candleLayerValues.empty() ? 0.0f : data.candleLayerValues.front();
  _candleMainMaterial->SetVector("_Layer", engine::Vec4(band, 0, 0, 0));
  _candleMainMaterial->SetVector("_Scale", engine::Vec4(data.candleStartScale.z, 0, 0, 0));
}
