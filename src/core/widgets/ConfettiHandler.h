#pragma once
// The confetti of a new best score: two bursts from the sides of the raising camera's view.
// Each side may carry further effects below it (more colours); a pop plays them all.
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/render/ParticleEffect.h"

class ConfettiHandler : public engine::Component {
  ENGINE_COMPONENT(ConfettiHandler)

 public:
  engine::Ref<engine::ParticleEffect> leftConfetti;
  engine::Ref<engine::ParticleEffect> rightConfetti;
  /// What the raising camera looks at; the bursts start beside it. Found at start (the
  /// camera raiser) when not set; without one the effects stay where they are.
  engine::Ref<engine::Transform> viewAnchor;
  /// Given every effect of the bursts it makes (the scene's season dresses them).
  std::function<void(engine::ParticleEffect& pieces)> dressPieces;

  void PopConfetti();
  int Pops() const { return _pops; }

  void Awake() override;
  void Start() override;

 private:
  static engine::ParticleEffect& MakeSide(engine::GameObject& parent, const char* name, float tilt);
  void Place(engine::ParticleEffect* side, float x) const;

  int _pops = 0;
};
