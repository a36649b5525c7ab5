#pragma once
// A candle on the track. It is in one of three conditions:
//  - a pickup lying on the track (collectable, trigger collider, kinematic body);
//  - a chain link pushed by the runner (tag "CollectedCandle", solid collider, placed by the
//    front stack);
//  - broken off the chain (tag "CollectableCandle", dynamic body); once it lands it becomes
//    a pickup again, keeping its layers, looks and price.
// It carries what the stations give it (wax layers, glitter, shape, wick, ribbon) and its own
// price, which it reports to the chain's price total while it is in the chain.
//
// Stations call the operations below on the candle they touch; the amounts returned are the
// price added, for the "+N$" texts.
#include <array>
#include <memory>
#include <vector>

#include "candles/CandleData.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/haptics/Haptics.h"

class FeedbackManager;
class FrontStackMovementManager;
class GameSettings;
class PriceManager;
class Rolling;

namespace engine {
class Collider;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class ParticleEffect;
class RigidBody;
class Texture;
}  // namespace engine

class CollectableCandle : public engine::Component {
  ENGINE_COMPONENT(CollectableCandle)

 public:
  /// A candle holds at most this many wax layers, the base layer included.
  static constexpr int kMaxLayers = 8;
  /// How far a wax pool lowers an upright candle; its bottom settles at half that depth.
  static constexpr float kUprightPoolDip = 10;

  bool collectable = true;
  engine::Vec3 scaleAddedPerLayer{0.04f, 0.06f, 0.06f};
  float scaleTweenDuration = 0.25f;
  bool addToEnd = true;
  const GameSettings* gameSettings = nullptr;  // lives for the process
  engine::Ref<Rolling> rolling;
  engine::Ref<engine::GameObject> cylinderRibbon;
  float ribboningTweenBottomAmount = 0.6f;
  std::shared_ptr<engine::Material> temporaryWaxMaterial;
  std::shared_ptr<engine::Material> candleMaterial;
  std::shared_ptr<engine::Material> wickMaterial;
  engine::Ref<engine::ParticleEffect> horizontalMeltingParticleSystem;
  float drownAmountMultiplierByYScale = 1.2f;
  std::array<engine::Color, kMaxLayers + 1> colors{};        // slot n: layer n; slot 0 unused
  std::vector<engine::Ref<engine::GameObject>> wickObjects;  // 0 stands for the plain wick
  engine::Ref<engine::MeshRenderer> _meshRenderer;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Joins the chain as if collected: right after `touched` when addToEnd is false and
  /// `touched` is a chain candle, else at the front end. Counts its price in the total.
  void JoinChain(const engine::Ref<engine::RigidBody>& touched = {});
  /// Authoring only (templates and track builders, before play): takes a candle type's
  /// scale, growth and rolling without looking anything up in the scene.
  void AuthorCandleData(const CandleData& data);

  // ---- stations ---------------------------------------------------------------------
  /// Wax pool: one more layer of `color`, grown over scaleTweenDuration.
  float AddColorLayer(const engine::Color& color);
  /// Burning and melting: one layer less; at one layer the candle is removed (the first
  /// candle of the chain stays unless canFailGame).
  void RemoveColorLayer();
  /// Mould door: a new shape. Only the first change is paid.
  float SetMesh(std::shared_ptr<engine::Mesh> newMesh);
  /// Glitter shower: a new glitter, paid every time.
  float AddTexture(std::shared_ptr<engine::Texture> candleTexture);
  /// Packaging zone: ribbon and a dip, paid every time.
  float PackageCandle();
  /// Shows wick model `wickIndex` and hides the plain wick.
  void OpenWick(int wickIndex);
  /// Hides wick models 1 and up.
  void CloseWicks();
  /// Applies a candle type to a candle that has not grown yet; otherwise does nothing.
  void GetCandleData(const CandleData& _targetCandleData);
  void SetDefaultMaterials();
  void DrownCandleInPool();
  void LiftCandleFromPool();
  /// Whether the candle is in the chain.
  bool CheckCollected() const;

  // ---- chain and hazards ------------------------------------------------------------
  /// Knocked out of the chain by the front stack: leaves its price, flies off, and may
  /// become a pickup again 0.5 s later when it lands.
  void BreakFromChain();
  /// Lies on the track again as a pickup.
  void MakeCollectable();
  /// Cut: leaves the chain (the candles ahead break off) and is thrown off the track.
  /// The only candle of the chain cannot be lost this way.
  void LoseCandle();
  /// Throws the object up and toward `sideVelocity` and destroys it after the throw time.
  /// Also used for the severed piece of a cut.
  void TweenAndLoseObject(const engine::Vec3& sideVelocity);
  /// Upright candles only: finishes the quarter turn at once and squares the ribbon.
  void FixRotationVertical();
  /// Melting zone: drips in the top layer's colour while inside.
  void StartMelt();
  void StopMelt();
  /// One physics step of melting; a full totalMeltDuration strips a layer.
  void Melt();

  // ---- readable state ---------------------------------------------------------------
  int LayerCount() const { return _layerCount; }
  int CurrentLayer() const { return _currentLayer; }
  float Price() const { return _price; }
  float MeltedDuration() const { return _meltedDuration; }
  bool InPool() const { return _inPool; }
  bool MeshChanged() const { return _meshChanged; }
  bool Droppable() const { return _droppable; }
  engine::Vec3 TargetScale() const { return _targetScale; }
  const CandleData& GetCurrentCandleData() const { return _candleData; }
  engine::RigidBody* Body() const;
  /// The wax material the renderer shows now (material 0).
  engine::Material* WaxMaterial() const;

 private:
  engine::Routine AddLayerRoutine(engine::Color color);
  engine::Routine RibbonScaleRoutine();
  engine::Routine TriggerDroppable(float seconds);
  engine::Routine DestroyAfter(float seconds);
  void CheckLayer();
  void RepairMelting();
  void ChangePrice(float amount);
  float Multiplied(float amount) const;
  void Haptic(engine::HapticKind type);
  void EnsureStarted();

  engine::Ref<FeedbackManager> _feedbackManager;
  engine::Ref<engine::RigidBody> _myRb;
  int _layerCount = 1;
  engine::Ref<FrontStackMovementManager> _frontStackMovementManager;
  bool _droppable = false;
  engine::Ref<PriceManager> _priceManager;
  float _price = 1;
  engine::Quat _rotationBeforeBreak{1, 0, 0, 0};
  bool _meshChanged = false;
  bool _inPool = false;
  std::shared_ptr<engine::Texture> _candleTexture;
  engine::Vec3 _targetScale{1};
  float _meltedDuration = 0;
  CandleData _candleData;
  int _currentLayer = 0;
  bool _started = false;
};
