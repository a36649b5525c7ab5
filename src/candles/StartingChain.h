#pragma once
// The candles the runner starts with (GameSettings::firstStackCount, raised by the longer
// chain upgrade). Before the start they stand as a row in front of the runner, where the
// upgrade manager shows them (so a bought candle shows at once); when the run starts they
// join the chain, nearest first, so the chain total starts at their price.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class GameSettings;

namespace engine {
class GameObject;
class RigidBody;
}  // namespace engine

class StartingChain : public engine::Component {
  ENGINE_COMPONENT(StartingChain)

 public:
  const GameSettings* gameSettings = nullptr;  // lives for the process
  engine::Ref<engine::RigidBody> runner;
  /// The most the upgrade can ask for; a bad remote value cannot flood the track.
  static constexpr int kMaxStartingCandles = 50;
  /// An inactive candle in the scene; every starting candle is a copy of it.
  engine::Ref<engine::GameObject> candleTemplate;

  /// Builds candleTemplate (once) as a candle of the first type; the item manager dresses
  /// the copies in the player's chosen candle.
  engine::GameObject& MakeCandleTemplate();
  /// Where the chain puts its first candle, and the step from one candle to the next, for
  /// candles of the template's size: a row placed there joins without a jump.
  engine::Vec3 FirstSlot() const;
  engine::Vec3 SlotStep() const;
  /// How many starting candles a firstStackCount asks for: a fraction rounds up (3.5 gives
  /// 4); a bad value is logged and brought into 0..kMaxStartingCandles.
  static int CandleCount(float firstStackCount);
  /// Joins these candles to the chain in order, each placed where the chain would put it.
  /// Objects already gone or without a candle are passed over. Returns how many joined.
  int Join(const std::vector<engine::Ref<engine::GameObject>>& candles);
};
