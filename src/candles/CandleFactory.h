#pragma once
// Builds a candle by code: the object with its body, collider, renderer, rolling and candle
// components, and its children (ribbon band, wick models, melting drips). A built candle is
// a pickup lying on the track; cloning it (Instantiate) gives an independent candle.
#include <string>

#include "candles/CandleData.h"

class CollectableCandle;

namespace engine {
class GameObject;
}

namespace CandleFactory {

/// Wick models the candle carries, by wick index; index 0 is the plain wick (no model).
inline constexpr const char* kWickModels[] = {"", "wick_classic", "wick_braided", "wick_wooden"};

/// Makes `object` a candle of type `data` with the shape `meshName`. The object keeps its
/// position in X and Z; its height and scale come from the type.
CollectableCandle& Build(engine::GameObject& object, const CandleData& data,
                         const std::string& meshName = "candle_pillar");

/// The wick model `wickIndex` as a hidden child of the candle, made the first time a candle
/// shows it (most candles never do, and a level holds hundreds). Null for the plain wick
/// and for indices without a model.
engine::GameObject* AddWickModel(CollectableCandle& candle, int wickIndex);

}  // namespace CandleFactory
