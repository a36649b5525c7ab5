// The candle's melting, loss and upright fix: what melting zones and cuts do to it.
#include <algorithm>

#include "candles/CollectableCandle.h"
#include "candles/PriceManager.h"
#include "candles/Rolling.h"
#include "core/GameSettings.h"
#include "movement/FrontStackMovementManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"

void CollectableCandle::FixRotationVertical() {
  EnsureStarted();
  // Does nothing unless the candle is in its vertical state, so calling it for a lying candle is
  // harmless.
  if (!rolling || !rolling->GetVertical()) return;
  rolling->FinishVertical();
  if (engine::RigidBody* body = _myRb.Get()) {
    body->transform().SetRotation(Rolling::VerticalRotation());
  }
  if (engine::GameObject* ribbon = cylinderRibbon.Get()) {
    engine::Transform& t = ribbon->transform();
    const engine::Vec3 p = t.Position();
    // X and Y cancel out, leaving a direction straight along +Z: a ribbon at (1, 2, 30) looks
    // along (0, 0, 9970). World right serves as the up vector, so the band's rotation does not
    // depend on how the candle was turned.
    t.SetRotation(
        engine::LookRotation(engine::Vec3(p.x, p.y, 10000.0f) - p, engine::Vectors::Right));
  }
}

void CollectableCandle::StartMelt() {
  engine::ParticleEffect* drips = horizontalMeltingParticleSystem.Get();
  if (!drips) return;
  // The drips take the top layer's colour.
  const engine::Color top = colors[static_cast<size_t>(std::clamp(_layerCount, 1, kMaxLayers))];
  drips->settings.startColor = top;
  if (drips->material) {
    // Tinting a material that others also hold would recolour their drips too, so a shared one is
    // copied first; a sole owner is tinted in place.
    if (drips->material.use_count() > 1) {
      drips->material = std::make_shared<engine::Material>(*drips->material);
    }
    drips->material->SetMainColor(top);
  }
  drips->Play();
}

void CollectableCandle::StopMelt() {
  if (horizontalMeltingParticleSystem) horizontalMeltingParticleSystem->Stop();
}

void CollectableCandle::Melt() {
  EnsureStarted();
  // The runner slows while any candle melts, and for a moment after.
  if (_frontStackMovementManager) _frontStackMovementManager->SlowForDuration(0.2f);
  // Adds one physics step per call, so the timing holds only when this is called once per fixed
  // step. With a total of 0.5 s and steps of 0.02 s a layer goes after about 25 calls; with a
  // total of 0 every call takes one.
  _meltedDuration += engine::Time::FixedDeltaTime();
  const float total = gameSettings ? gameSettings->totalMeltDuration : 0;
  if (_meltedDuration >= total) {
    _meltedDuration = 0;
    RemoveColorLayer();
    // StartMelt reads the top colour only when called, so the drips are restarted to match the
    // layer now on top.
    StopMelt();
    StartMelt();
  }
  if (engine::Material* wax = WaxMaterial()) {
    // Written after the reset above, so the shader falls back to 0 as soon as a layer is gone; the
    // test on total avoids dividing by zero.
    wax->SetFloat("MeltAmount", total > 0 ? _meltedDuration / total : 0);
  }
}

void CollectableCandle::LoseCandle() {
  EnsureStarted();
  FrontStackMovementManager* stack = _frontStackMovementManager.Get();
  // The last candle cannot be lost to a cut.
  if (!stack || stack->GetStackableCount() <= 1) return;
  engine::Log::Info("LoseCandle");
  if (_priceManager) _priceManager->AddToPrice(-_price, _myRb);
  // The candle leaves the chain before its body is thrown, so the chain no longer counts it while
  // it falls.
  stack->RemoveCandle(_myRb);
  TweenAndLoseObject(engine::Vec3(-1, 0, 0));
}

void CollectableCandle::TweenAndLoseObject(const engine::Vec3& sideVelocity) {
  engine::RigidBody* body = gameObject().GetComponent<engine::RigidBody>();
  if (body) {
    // Candles are built kinematic and without gravity; both must change before the throw can act
    // as a free fall.
    body->isKinematic = false;
    body->useGravity = true;
    const float throwVelocity = gameSettings ? gameSettings->losePieceThrowVelocity : 0;
    // The upward unit is added before scaling: a throw velocity of 5 with side (-1, 0, 0) gives
    // (-5, 5, 0).
    body->velocity = throwVelocity * (sideVelocity + engine::Vec3(0, 1, 0));
  }
  StartCoroutine(DestroyAfter(gameSettings ? gameSettings->losePieceThrowDuration : 0));
}

engine::Routine CollectableCandle::DestroyAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::World::Current().Destroy(gameObject());
}
