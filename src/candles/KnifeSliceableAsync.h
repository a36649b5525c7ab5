#pragma once
// How a candle reacts to a saw blade or knife: it has itself cut along a plane through the
// blade and then decides what the cut costs. When the part that stays is at least 1.5 times
// the severed part (a cut near an end) the candle stays in the chain, shortened; a cut
// nearer the middle loses the candle and breaks off every candle ahead of it. The severed
// piece always flies off to the right, the runner slows down and the camera shakes.
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/slicer/SlicePlane.h"

class FeedbackManager;
class FrontStackMovementManager;
class GameSettings;
class Rolling;

namespace engine {
class Knife;
class SliceableAsync;
struct SliceResult;
}  // namespace engine

class KnifeSliceableAsync : public engine::Component {
  ENGINE_COMPONENT(KnifeSliceableAsync)

 public:
  /// The kept part's box volume over the severed part's at which the candle stays.
  static constexpr float kKeepRatio = 1.5f;

  engine::Ref<engine::SliceableAsync> _sliceableAsync;  // on the candle or a parent
  engine::Ref<FrontStackMovementManager> _frontStackMovementManager;
  engine::Ref<FeedbackManager> _feedbackManager;
  const GameSettings* gameSettings = nullptr;  // lives for the process
  float cutPointXOffset = 0;
  /// Turns the plane so that the severed piece is the smaller one.
  bool leaveBiggerPart = true;
  engine::Ref<Rolling> rolling;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// The plane `knife` cuts this candle along, as things stand now.
  engine::SlicePlane CutPlane(const engine::Knife& knife) const;
  /// Decides the cut's consequences once the slicer is done.
  void OnSliceFinished(const engine::SliceResult& result);

 private:
  engine::Routine Slice(engine::Ref<engine::Knife> knife);
  void FindManagers();
};
