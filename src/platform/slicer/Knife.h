#pragma once
// The cutting edge of a saw blade or knife: where its blade runs in the world and which
// slice id its current pass carries. The candles that meet it work out their own cut plane
// from these and ask their SliceableAsync for the cut.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace engine {

class Knife final : public Component {
  ENGINE_COMPONENT(Knife)

 public:
  /// Every knife, copies included, starts with a slice id no other knife has used.
  Knife();
  Knife(const Knife& other);

  /// The blade's origin and the direction its edge runs, in the knife's own space.
  Vec3 originOffset{0};
  Vec3 bladeDirection{1, 0, 0};
  /// Cut through a fixed point (X and Y of `collisionPoint`, Z of the knife) instead of the
  /// point of the blade nearest the candle.
  bool collisionPointHardCoded = false;
  Ref<Transform> collisionPoint;

  Vec3 Origin() const;
  /// Unit length, in world space.
  Vec3 BladeDirection() const;
  Vec3 Up() const { return transform().Up(); }
  Vec3 Right() const { return transform().Right(); }

  int SliceId() const { return _sliceId; }
  /// Starts a new pass: objects this knife has cut may be cut by it again.
  void BeginNewPass();

 private:
  int _sliceId;
};

}  // namespace engine
