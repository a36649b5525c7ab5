/*
 * Moves a candle between pickup, chain link and broken-off candle, and applies what stations do to
 * it. EnsureStarted caches the body, renderer and managers on whichever call comes first. A wax
 * dip spans DrownCandleInPool, AddColorLayer, whose routine swaps in a temporary material and
 * counts the layer, and LiftCandleFromPool, which puts the candle's own material back and writes
 * the recorded colours into it. _layerCount rises when a dip is counted, _currentLayer when its
 * growth tween ends. ChangePrice moves both _price and the chain's total, while joining and
 * breaking off move only the total.
 */
#include "candles/CollectableCandle.h"

#include <algorithm>
#include <string>

#include "candles/CandleFactory.h"
#include "candles/CandleTag.h"
#include "candles/PriceManager.h"
#include "candles/Rolling.h"
#include "core/GameSettings.h"
#include "core/widgets/FeedbackManager.h"
#include "core/widgets/SoundManager.h"
#include "movement/FrontStackMovementManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/Tweens.h"

using engine::Color;
using engine::Material;
using engine::Vec3;
using engine::Vec4;

namespace {
std::string LayerColorName(int layer) { return "Color_" + std::to_string(layer); }
}  // namespace

// ---- set-up ------------------------------------------------------------------------

void CollectableCandle::Start() { EnsureStarted(); }

// Stations and the starting chain may reach a candle in the frame it was made, before its
// start step; everything it needs is looked up on first use.
void CollectableCandle::EnsureStarted() {
  // Runs once, so the managers have to exist by the first call; a later call does not look for
  // them again.
  if (_started) return;
  _started = true;
  _frontStackMovementManager = FrontStackMovementManager::Instance();
  _priceManager = PriceManager::Instance();
  // Track candles are built before any scene exists; they take the scene's tuning asset.
  if (!gameSettings && _frontStackMovementManager) {
    gameSettings = _frontStackMovementManager->gameSettings;
  }
  _myRb = gameObject().GetComponent<engine::RigidBody>();
  if (!_meshRenderer) _meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
  _targetScale = transform().LocalScale();
  // The candle's own wax material, so its layers colour only this candle.
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (renderer && renderer->MaterialCount() > 0 && renderer->SharedMaterial(0)) {
    std::shared_ptr<Material> own = renderer->MaterialInstance(0);
    if (!candleMaterial || candleMaterial == renderer->SharedMaterial(0)) candleMaterial = own;
  }
  colors.fill(Color{});
  if (Material* wax = WaxMaterial()) {
    for (int n = 1; n <= _layerCount && n <= kMaxLayers && wax->HasProperty(LayerColorName(n));
         ++n) {
      colors[static_cast<size_t>(n)] = wax->GetColor(LayerColorName(n));
    }
  }
}

engine::RigidBody* CollectableCandle::Body() const {
  // Before EnsureStarted _myRb is empty, and a const method cannot fill it, so the body is looked
  // up on each such call.
  return _myRb ? _myRb.Get() : gameObject().GetComponent<engine::RigidBody>();
}

// During a dip this is the temporary wax, not candleMaterial. The renderer keeps ownership; do not
// hold the pointer across a material swap.
Material* CollectableCandle::WaxMaterial() const {
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (!renderer || renderer->MaterialCount() == 0) return nullptr;
  return renderer->SharedMaterial(0).get();
}

float CollectableCandle::Multiplied(float amount) const {
  return amount * (gameSettings ? gameSettings->scoreMultiplier : 1.0f);
}

// Moves the chain total and the candle's own price by the same amount, so BreakFromChain can later
// take out exactly what this candle put in.
void CollectableCandle::ChangePrice(float amount) {
  if (_priceManager) _priceManager->AddToPrice(amount, _myRb);
  _price += amount;
}

void CollectableCandle::Haptic(engine::HapticKind type) {
  // Looked up on first use: a level holds hundreds of candles, most never buzz.
  if (!_feedbackManager)
    _feedbackManager = engine::World::Current().FindObjectOfType<FeedbackManager>();
  if (_feedbackManager) _feedbackManager->PlayHaptic(type);
}

bool CollectableCandle::CheckCollected() const {
  return _frontStackMovementManager && _frontStackMovementManager->CheckStackable(_myRb);
}

// ---- collection --------------------------------------------------------------------

void CollectableCandle::OnTriggerEnter(engine::Collider& other) {
  EnsureStarted();
  engine::GameObject& otherObject = other.gameObject();
  if (collectable && (IsChainCandle(otherObject) || otherObject.CompareTag("Player"))) {
    JoinChain(other.AttachedRigidBody());
    return;
  }
  engine::RigidBody* body = _myRb.Get();
  // A landing counts only once the body is dynamic and the 0.5 s wait after the break is over;
  // contact right after the break leaves the candle loose.
  if (!collectable && otherObject.CompareTag("Platform") && body && !body->isKinematic &&
      _droppable) {
    MakeCollectable();
    return;
  }
  if (otherObject.CompareTag("Finish")) {
    if (rolling) rolling->StopRolling();
    if (_frontStackMovementManager) _frontStackMovementManager->ReachFinish(_myRb);
  }
}

void CollectableCandle::JoinChain(const engine::Ref<engine::RigidBody>& touched) {
  EnsureStarted();
  if (FrontStackMovementManager* stack = _frontStackMovementManager.Get()) {
    if (addToEnd) {
      stack->AddToEnd(_myRb);
    } else {
      stack->AddAfterSegment(_myRb, touched);
    }
  }
  // Clearing this stops a second touch from joining the same candle again.
  collectable = false;
  TagCandle(gameObject(), CandleTag::InChain);
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->isTrigger = false;
  if (rolling) rolling->StartRolling();
  SoundManager::Play("Candle");
  // Only the total changes: _price already holds what the candle is worth. A new candle at 1 adds
  // 1; ChangePrice here would also raise its own price to 2.
  if (_priceManager) _priceManager->AddToPrice(_price, _myRb);
  Haptic(HapticTypes::Success);
}

void CollectableCandle::AuthorCandleData(const CandleData& data) {
  _candleData = data;
  transform().SetLocalScale(data.candleStartScale);
  scaleAddedPerLayer = data.candleScaleUpValues;
  _targetScale = data.candleStartScale;
  if (rolling) rolling->lockRoll = !data.isCandleRolling;
  engine::Vec3 p = transform().LocalPosition();
  p.y = data.inGameYPos;
  transform().SetLocalPosition(p);
  if (data.wickMaterial) wickMaterial = data.wickMaterial;
}

void CollectableCandle::BreakFromChain() {
  EnsureStarted();
  if (horizontalMeltingParticleSystem) horizontalMeltingParticleSystem->Stop();
  // Leaves _price as it is, so the same amount returns to the total when the candle is collected
  // again.
  if (_priceManager) _priceManager->AddToPrice(-_price, _myRb);
  engine::RigidBody* body = _myRb.Get();
  if (!body) return;
  // Read before physics takes over and tumbles the body; MakeCollectable lays a candle that is not
  // upright back in this rotation.
  _rotationBeforeBreak = body->Rotation();
  body->isKinematic = false;
  body->useGravity = true;
  TagCandle(gameObject(), CandleTag::Loose);
  if (gameSettings) body->velocity = gameSettings->chainBreakVelocity;
  StartCoroutine(TriggerDroppable(0.5f));
}

engine::Routine CollectableCandle::TriggerDroppable(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  _droppable = true;
}

void CollectableCandle::MakeCollectable() {
  EnsureStarted();
  if (rolling) rolling->StopRolling();
  _droppable = false;
  collectable = true;
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->isTrigger = true;
  engine::RigidBody* body = _myRb.Get();
  if (!body) return;
  body->isKinematic = true;
  body->useGravity = false;
  body->velocity = Vec3(0);
  body->angularVelocity = Vec3(0);
  if (rolling && rolling->GetVertical()) {
    FixRotationVertical();
  } else {
    body->transform().SetRotation(_rotationBeforeBreak);
  }
  Vec3 p = body->Position();
  // Height follows the present scale, so a thicker candle rests higher: a y scale of 0.56 puts it
  // at y 0.56.
  p.y = transform().LocalScale().y;
  body->transform().SetPosition(p);
}

// ---- wax layers --------------------------------------------------------------------

float CollectableCandle::AddColorLayer(const Color& color) {
  EnsureStarted();
  // The colour record has a slot per layer up to the eighth; a full candle takes no more
  // wax and earns nothing.
  if (_layerCount >= kMaxLayers) return 0;
  StartCoroutine(AddLayerRoutine(color));
  // Only the figure for the caller's text. The price itself changes in the routine, after the
  // end-of-frame wait.
  return Multiplied(gameSettings ? gameSettings->priceAdditionPerLayer : 0);
}

// Takes the colour by value because the routine outlives the call, and a reference could dangle
// after the wait.
engine::Routine CollectableCandle::AddLayerRoutine(Color color) {
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (!renderer || !temporaryWaxMaterial) co_return;
  std::shared_ptr<Material> current = renderer->SharedMaterial(0);
  // A second dip in the same pool finds the temporary wax showing: the candle's own
  // material and colours were put aside by the first.
  const bool showingOwn = current && current == candleMaterial;
  if (showingOwn) {
    for (int n = 1; n <= _layerCount; ++n) {
      colors[static_cast<size_t>(n)] =
          current->GetColor(LayerColorName(n), colors[static_cast<size_t>(n)]);
    }
    _candleTexture = current->GetTexture("_GlitterTexture");
    // A copy for this candle alone, because the tween below changes its TempColor. It starts at
    // the top layer's colour, so the wax fades from old to new.
    auto temporary = std::make_shared<Material>(*temporaryWaxMaterial);
    temporary->SetColor("TempColor", colors[static_cast<size_t>(_layerCount)]);
    temporary->SetTexture("_GlitterTexture", _candleTexture);
    renderer->SetSharedMaterial(0, temporary);
  }
  co_await engine::EndOfFrame{};

  renderer = _meshRenderer.Get();
  // Checked again because other dips may have counted during the wait: two calls at 7 layers both
  // pass AddColorLayer, the first makes 8 and the second ends here, which keeps the colors index
  // in range.
  if (!renderer || _layerCount >= kMaxLayers) co_return;
  if (renderer->MaterialCount() >= 3) {
    renderer->MaterialInstance(2)->SetColor(LayerColorName(_layerCount + 1), color);
  }
  if (std::shared_ptr<Material> shown = renderer->SharedMaterial(0)) {
    // The lambdas share ownership of the material, so it outlives its removal from the renderer by
    // LiftCandleFromPool.
    engine::To([shown] { return shown->GetColor("TempColor"); },
               [shown](const Color& c) { shown->SetColor("TempColor", c); }, color,
               scaleTweenDuration)
        .SetLink(gameObject());
  }
  // A growth tween of an earlier dip keeps running and counts its layer when it ends.
  transform().SetLocalScale(_targetScale);
  // Growth starts from the finished size of the previous dip. With y at 1.03 on the way to 1.06,
  // the scale first jumps to 1.06 and the new target is 1.12; without the jump it would be 1.09.
  _targetScale = transform().LocalScale() + scaleAddedPerLayer;
  engine::DOScale(transform(), _targetScale, scaleTweenDuration).OnComplete([this] {
    // Counted at the end of the growth, so the band moves when the candle has reached its size.
    _currentLayer += 1;
    CheckLayer();
  });
  _layerCount += 1;
  colors[static_cast<size_t>(_layerCount)] = color;
  ChangePrice(Multiplied(gameSettings ? gameSettings->priceAdditionPerLayer : 0));
  Haptic(HapticTypes::Selection);
  if (_frontStackMovementManager) _frontStackMovementManager->RefreshCameraDistance();
}

void CollectableCandle::CheckLayer() {
  Material* wax = WaxMaterial();
  if (!wax) return;
  const std::vector<float>& values = _candleData.candleLayerValues;
  if (!values.empty()) {
    // Clamped at both ends: with 4 values, layer 6 reads index 3. An empty list leaves _Layer
    // unchanged.
    const size_t index =
        std::min(static_cast<size_t>(std::max(0, _currentLayer)), values.size() - 1);
    wax->SetVector("_Layer", Vec4(values[index], 0, 0, 0));
  }
  wax->SetVector("_Scale", Vec4(transform().LocalScale().z, 0, 0, 0));
}

void CollectableCandle::RemoveColorLayer() {
  EnsureStarted();
  Haptic(HapticTypes::Warning);
  if (_layerCount > 1) {
    // Shrinks at once; colours, band and the finished-growth count stay as they were.
    _targetScale = transform().LocalScale() - scaleAddedPerLayer;
    transform().SetLocalScale(_targetScale);
    _layerCount -= 1;
    ChangePrice(-Multiplied(gameSettings ? gameSettings->priceAdditionPerLayer : 0));
    return;
  }
  FrontStackMovementManager* stack = _frontStackMovementManager.Get();
  // Index 0 is the first candle, the one that stays unless canFailGame is set. Without a stack
  // notFirst is false, so canFailGame alone decides.
  const bool notFirst = stack && stack->FindStackable(_myRb) > 0;
  if (!notFirst && !(gameSettings && gameSettings->canFailGame)) return;
  if (_priceManager) _priceManager->AddToPrice(-_price, _myRb);
  if (stack) stack->RemoveCandle(_myRb);
  engine::World::Current().Destroy(gameObject());
}

// ---- looks -------------------------------------------------------------------------

void CollectableCandle::RepairMelting() {
  const float repair = gameSettings ? gameSettings->poolRepairDuration : 0;
  // The bound is one second, not the melt time: a pool never leaves more than that.
  _meltedDuration = engine::Clamp(_meltedDuration - repair, 0.0f, 1.0f);
  const float total = gameSettings ? gameSettings->totalMeltDuration : 0;
  // MeltAmount is a share of totalMeltDuration: 1 s left of 4 s gives 0.25. A zero duration gives
  // 0 instead of a division by zero.
  if (Material* wax = WaxMaterial())
    wax->SetFloat("MeltAmount", total > 0 ? _meltedDuration / total : 0);
}

float CollectableCandle::SetMesh(std::shared_ptr<engine::Mesh> newMesh) {
  EnsureStarted();
  if (auto* filter = gameObject().GetComponent<engine::MeshFilter>()) {
    filter->SetSharedMesh(std::move(newMesh));
  }
  float amount = 0;
  if (!_meshChanged) {
    amount = Multiplied(gameSettings ? gameSettings->priceAdditionPerMesh : 0);
    ChangePrice(amount);
    _meshChanged = true;
  }
  RepairMelting();
  Haptic(HapticTypes::MediumImpact);
  return amount;
}

float CollectableCandle::AddTexture(std::shared_ptr<engine::Texture> candleTexture) {
  EnsureStarted();
  const float amount = Multiplied(gameSettings ? gameSettings->priceAdditionPerTexture : 0);
  ChangePrice(amount);
  // The glitter lives in the material; the next dip that starts from the candle's own wax reads it
  // back into _candleTexture.
  if (Material* wax = WaxMaterial()) wax->SetTexture("_GlitterTexture", std::move(candleTexture));
  Haptic(HapticTypes::Selection);
  return amount;
}

namespace {
// The ribbon band faces down the track with its band axis across it.
void SquareRibbon(engine::GameObject* ribbon) {
  if (!ribbon) return;
  engine::Transform& t = ribbon->transform();
  const Vec3 p = t.Position();
  // The target shares x and y with the ribbon, so the direction is straight along z: at z 200 it
  // is (0, 0, 9800). This needs a z below 10000.
  t.SetRotation(engine::LookRotation(Vec3(p.x, p.y, 10000.0f) - p, engine::Vectors::Right));
}
}  // namespace

float CollectableCandle::PackageCandle() {
  EnsureStarted();
  const float amount = Multiplied(gameSettings ? gameSettings->priceAdditionForPackaging : 0);
  ChangePrice(amount);
  SquareRibbon(cylinderRibbon.Get());
  StartCoroutine(RibbonScaleRoutine());
  if (_frontStackMovementManager && gameSettings) {
    _frontStackMovementManager->PackageTween(_myRb, ribboningTweenBottomAmount,
                                             gameSettings->ribbonTweenTime);
  }
  Haptic(HapticTypes::SoftImpact);
  return amount;
}

// Two stages share the time: 0.4 s gives 0.3 s to reach scale 1.5 and 0.1 s to reach the type's
// own ribbon scale. The ribbon is fetched again after the wait because it may be gone by then.
engine::Routine CollectableCandle::RibbonScaleRoutine() {
  const float time = gameSettings ? gameSettings->ribbonTweenTime : 0;
  if (engine::GameObject* ribbon = cylinderRibbon.Get()) {
    engine::DOScale(ribbon->transform(), Vec3(1.5f), time * 0.75f);
  }
  co_await engine::WaitForSeconds{time * 0.75f};
  if (engine::GameObject* ribbon = cylinderRibbon.Get()) {
    engine::DOScale(ribbon->transform(), _candleData.targetRibbonScale, time * 0.25f);
  }
}

void CollectableCandle::OpenWick(int wickIndex) {
  EnsureStarted();
  if (wickIndex < 0 || static_cast<size_t>(wickIndex) >= wickObjects.size()) {
    engine::Log::Warning("wick " + std::to_string(wickIndex) + " does not exist; wick unchanged");
    return;
  }
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (renderer && renderer->MaterialCount() >= 2 && renderer->SharedMaterial(1)) {
    std::shared_ptr<Material> wick = renderer->MaterialInstance(1);
    Color c = wick->MainColor();
    c.a = 0;  // the plain wick hides behind the model
    wick->SetMainColor(c);
  }
  // Comes before the chosen model is shown, so an earlier one from slot 1 up does not stay visible
  // beside it.
  CloseWicks();
  engine::GameObject* model = wickObjects[static_cast<size_t>(wickIndex)].Get();
  if (!model) model = CandleFactory::AddWickModel(*this, wickIndex);
  if (model) model->SetActive(true);
}

void CollectableCandle::CloseWicks() {
  for (size_t i = 1; i < wickObjects.size(); ++i) {
    if (engine::GameObject* model = wickObjects[i].Get()) model->SetActive(false);
  }
}

void CollectableCandle::GetCandleData(const CandleData& _targetCandleData) {
  EnsureStarted();
  // _currentLayer leaves 0 when the first growth tween ends. Past that, resetting the scale would
  // undo the grown layers.
  if (_currentLayer != 0) return;  // the candle already grew
  _candleData = _targetCandleData;
  transform().SetLocalScale(_candleData.candleStartScale);
  scaleAddedPerLayer = _candleData.candleScaleUpValues;
  if (rolling) rolling->lockRoll = !_candleData.isCandleRolling;
  // The target has to follow, or the next dip would snap the candle back to the old type's size.
  _targetScale = transform().LocalScale();
  Vec3 p = transform().LocalPosition();
  p.y = _candleData.inGameYPos;
  transform().SetLocalPosition(p);
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (renderer && _candleData.wickMaterial)
    renderer->SetSharedMaterial(1, _candleData.wickMaterial);
  if (Material* wax = WaxMaterial())
    wax->SetColor("Color_1", _candleData.eventCandleBaseStartColor);
  if (engine::GameObject* ribbon = cylinderRibbon.Get()) {
    ribbon->transform().SetLocalPosition(_candleData.targetRibbonPosition);
  }
  // Last, because it reads the new type's band values and the new scale.
  CheckLayer();
}

void CollectableCandle::SetDefaultMaterials() {
  EnsureStarted();
  if (engine::MeshRenderer* renderer = _meshRenderer.Get()) {
    // Leaves two materials, so the steps that need a third one are skipped afterwards.
    renderer->SetSharedMaterials({candleMaterial, wickMaterial});
  }
}

// ---- pools -------------------------------------------------------------------------

void CollectableCandle::DrownCandleInPool() {
  EnsureStarted();
  FrontStackMovementManager* stack = _frontStackMovementManager.Get();
  const float duration = gameSettings ? gameSettings->drowningTweenDuration : 0;
  if (rolling && rolling->GetVertical()) {
    if (stack) stack->DrownCandle(_myRb, -kUprightPoolDip, duration);
    _inPool = true;
    return;
  }
  // Includes the growth of the coming layer: y 0.5 plus 0.06, times 1.2, gives a depth of 0.672.
  const float depth =
      (transform().LocalScale().y + scaleAddedPerLayer.y) * drownAmountMultiplierByYScale;
  if (stack) stack->DrownCandle(_myRb, -depth, duration);
  _inPool = true;
  // The delay matches the lowering time, so shaking begins once the candle is down.
  if (rolling) rolling->StartShakingAfterSeconds(duration);
}

void CollectableCandle::LiftCandleFromPool() {
  EnsureStarted();
  if (!_inPool) return;
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  // Only a dip that showed the temporary wax has a texture put aside to give back.
  if (renderer && candleMaterial && renderer->SharedMaterial(0) != candleMaterial) {
    // Must come before CheckLayer, which writes to the material on show; the other way round the
    // band and scale would go to the temporary wax.
    renderer->SetSharedMaterial(0, candleMaterial);
    CheckLayer();
    candleMaterial->SetTexture("_GlitterTexture", _candleTexture);
    // Writes back the recorded colours, including layers added while the temporary wax was
    // showing.
    for (int n = 1; n <= _layerCount; ++n) {
      candleMaterial->SetColor(LayerColorName(n), colors[static_cast<size_t>(n)]);
    }
    if (renderer->MaterialCount() >= 3) {
      renderer->MaterialInstance(2)->SetColor(LayerColorName(_layerCount),
                                              colors[static_cast<size_t>(_layerCount)]);
    }
  }
  // Runs after the swap, so MeltAmount reaches the candle's own material.
  RepairMelting();
  _inPool = false;
  if (_frontStackMovementManager && gameSettings) {
    _frontStackMovementManager->LiftCandle(_myRb, gameSettings->drowningTweenDuration);
  }
  if (rolling) rolling->StopShaking();
}
