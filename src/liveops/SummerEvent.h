#pragma once
// The summer event: its mode (SUMMER_MODE) plays on sand by the sea with the summer candles.
// It adds the gate that lets a player try the mode for one level after a rewarded video,
// and the default summer candle, free on every level on which the event shows.
#include <optional>
#include <string>
#include <vector>

#include "liveops/CustomEvent.h"
#include "platform/Math.h"

class GameSettings;

class SummerEvent final : public CustomEvent {
  ENGINE_COMPONENT(SummerEvent)

 public:
  static constexpr int kDefaultEventCandle = 5;

  GameSettings* _gameSettings = nullptr;  // lives for the process
  std::string _summerEventGateFrequencyRemoteString;
  EventPieceTemplate _summerEventRwGate;
  /// Where the gate stands, by unique level number - 1; none: that level has no gate.
  std::vector<std::optional<engine::Vec3>> _summerGateLevelPositions;
  int _summerEventDefaultRwGateFrequency = 3;
  int _summerEventRwGateFrequency = 3;

  void JoinButtonFunction(bool _isButtonFunc) override;
  void CustomEventAwakeFunction() override;

  /// Whether a gate belongs on the `n`-th level played this launch, from first level `s`
  /// with spacing `f` (0: only at `s`; -1: every level).
  static bool GateFits(int n, int s, int f);
  engine::GameObject* SpawnedGate() const { return _gate.Get(); }

 private:
  engine::Routine FreeDefaultCandle();
  void PlaceGate();

  engine::Ref<engine::GameObject> _gate;
};
