#pragma once
// Holds the candle types and primes the shared wax material with the chosen type's look.
#include <memory>
#include <vector>

#include "candles/CandleData.h"
#include "core/Singleton.h"

namespace engine {
class Material;
}

class CandleManager : public Singleton<CandleManager> {
  ENGINE_COMPONENT(CandleManager)

 public:
  std::vector<CandleData> _candleDataArray;  // by candle item index
  std::shared_ptr<engine::Material> _candleMainMaterial;

  void Start() override;

  /// The type at `_candleIndex`; an index the array does not hold (a record from another
  /// build) is logged and gives type 0.
  const CandleData& GetCandleData(int _candleIndex) const;
  /// Writes the chosen type's base colour, band and scale into the shared wax material.
  void GetCandleMaterialData();
  /// Which type the material was primed with (the save record's choice).
  int ChosenCandleIndex() const { return _chosenCandleIndex; }

 private:
  int _chosenCandleIndex = 0;
};
