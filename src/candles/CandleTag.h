#pragma once
// The two scene tags of a candle, named once. "CollectedCandle" (a link of the chain) and
// "CollectableCandle" (a candle knocked out of it, a pickup again once it lands) read alike
// and are easily swapped; code asks for them through these names only.
#include "platform/GameObject.h"

enum class CandleTag {
  InChain,  // "CollectedCandle"
  Loose,    // "CollectableCandle"
};

inline const char* CandleTagName(CandleTag tag) {
  return tag == CandleTag::InChain ? "CollectedCandle" : "CollectableCandle";
}

inline void TagCandle(engine::GameObject& object, CandleTag tag) {
  object.SetTag(CandleTagName(tag));
}

/// A link of the chain.
inline bool IsChainCandle(const engine::GameObject& object) {
  return object.CompareTag(CandleTagName(CandleTag::InChain));
}

/// A candle off the chain: flying, lying on the track, or a pickup again.
inline bool IsLooseCandle(const engine::GameObject& object) {
  return object.CompareTag(CandleTagName(CandleTag::Loose));
}
