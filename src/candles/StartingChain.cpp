#include "candles/StartingChain.h"

#include <string>

#include "candles/CandleAssets.h"
#include "candles/CandleFactory.h"
#include "candles/CandleManager.h"
#include "candles/CollectableCandle.h"
#include "flow/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"

void StartingChain::Start() { Spawn(); }

int StartingChain::Spawn() {
  if (_spawned || !gameSettings) return 0;
  _spawned = true;
  int count = engine::RoundToInt(gameSettings->firstStackCount);
  if (count < 0 || count > kMaxStartingCandles) {
    engine::Log::Warning("starting chain of " + std::to_string(count) + " candles clamped to 0.." +
                         std::to_string(kMaxStartingCandles));
    count = engine::Clamp(count, 0, kMaxStartingCandles);
  }
  CandleManager* manager = CandleManager::Instance();
  const CandleData data = manager && !manager->_candleDataArray.empty()
                              ? manager->GetCandleData(manager->ChosenCandleIndex())
                              : CandleAssets::DefaultCandleData().front();
  engine::World& world = engine::World::Current();
  engine::Vec3 at = runner ? runner->Position() : engine::Vec3(0);
  float behindDepth = runner ? runner->transform().LocalScale().z : 1.0f;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object = world.CreateGameObject("StartCandle_" + std::to_string(i));
    CollectableCandle& candle = CandleFactory::Build(object, data);
    // Where the chain would place it, so the first frame shows no jump.
    const float depth = object.transform().LocalScale().z;
    at.z += behindDepth + depth;
    behindDepth = depth;
    object.transform().SetPosition({at.x, data.inGameYPos, at.z});
    candle.gameSettings = gameSettings;
    candle.JoinChain();
  }
  return count;
}
