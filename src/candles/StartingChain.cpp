/*
 * Makes the candle that the starting row is copied from, tells where that row stands, and hands
 * the row over to the chain. FirstSlot and SlotStep read the template's size, so
 * MakeCandleTemplate has to run first or their fallback sizes are used. Join repeats the same
 * spacing from each candle's own size, which keeps row and chain in line.
 */
#include "candles/StartingChain.h"

#include <cmath>
#include <string>

#include "candles/CandleAssets.h"
#include "candles/CandleFactory.h"
#include "candles/CollectableCandle.h"
#include "core/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"

engine::GameObject& StartingChain::MakeCandleTemplate() {
  // Later calls return the candle already made, so settings changed after the first call do not
  // reach it.
  if (engine::GameObject* made = candleTemplate.Get()) return *made;
  engine::GameObject& object = engine::World::Current().CreateGameObject("StartCandle");
  // Inactive before it becomes a candle, so it never wakes, collides or gets dressed.
  object.SetActive(false);
  CollectableCandle& candle =
      CandleFactory::Build(object, CandleAssets::DefaultCandleData().front());
  candle.gameSettings = gameSettings;
  // The row waits for the start; nothing on the track may take its candles before.
  candle.collectable = false;
  candleTemplate = object;
  return object;
}

// A scale's z counts as half a depth: a runner at z 0 with scale 1 and a template of 0.5 give a
// first slot at 1.5, and SlotStep's 1.0 puts the next at 2.5.
engine::Vec3 StartingChain::FirstSlot() const {
  const engine::Vec3 at = runner ? runner->Position() : engine::Vec3(0);
  const float behind = runner ? runner->transform().LocalScale().z : 1.0f;
  const engine::GameObject* model = candleTemplate.Get();
  const engine::Vec3 scale = model ? model->transform().LocalScale() : engine::Vec3(0.5f);
  const float height = model ? model->transform().LocalPosition().y : 0.5f;
  return {at.x, height, at.z + behind + scale.z};
}

engine::Vec3 StartingChain::SlotStep() const {
  const engine::GameObject* model = candleTemplate.Get();
  const float depth = model ? model->transform().LocalScale().z : 0.5f;
  return {0, 0, 2 * depth};
}

int StartingChain::CandleCount(float firstStackCount) {
  if (!std::isfinite(firstStackCount) || firstStackCount < 0 ||
      firstStackCount > kMaxStartingCandles) {
    engine::Log::Warning("starting chain of " + std::to_string(firstStackCount) +
                         " candles brought into 0.." + std::to_string(kMaxStartingCandles));
    // This catches infinity as well, so an infinite count gives 0 and not the maximum.
    if (!std::isfinite(firstStackCount) || firstStackCount < 0) return 0;
    return kMaxStartingCandles;
  }
  return static_cast<int>(std::ceil(firstStackCount));
}

int StartingChain::Join(const std::vector<engine::Ref<engine::GameObject>>& candles) {
  engine::Vec3 at = runner ? runner->Position() : engine::Vec3(0);
  float behindDepth = runner ? runner->transform().LocalScale().z : 1.0f;
  int joined = 0;
  for (const engine::Ref<engine::GameObject>& ref : candles) {
    engine::GameObject* object = ref.Get();
    CollectableCandle* candle = object ? object->GetComponent<CollectableCandle>() : nullptr;
    // A candle passed over does not advance the position, so the joined ones leave no gap.
    if (!candle || joined >= kMaxStartingCandles) continue;
    // Where the chain would place it, so the first frame shows no jump.
    const float depth = object->transform().LocalScale().z;
    // Neighbours touch when their centres are both half depths apart: after a candle of 0.5 at z
    // 1.5, one of 0.8 goes to 2.8.
    at.z += behindDepth + depth;
    behindDepth = depth;
    object->transform().SetPosition({at.x, candle->GetCurrentCandleData().inGameYPos, at.z});
    if (!candle->gameSettings) candle->gameSettings = gameSettings;
    candle->JoinChain();
    ++joined;
  }
  return joined;
}
