#include "candles/CandleFactory.h"

#include "candles/CandleAssets.h"
#include "candles/CandleTag.h"
#include "candles/CollectableCandle.h"
#include "candles/KnifeSliceableAsync.h"
#include "candles/ParticlePositionController.h"
#include "candles/Rolling.h"
#include "candles/WickScaler.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/slicer/SliceableAsync.h"

using engine::GameObject;
using engine::Vec3;

namespace CandleFactory {
namespace {

GameObject& Child(const char* name, GameObject& parent) {
  return engine::World::Current().CreateGameObject(name, &parent.transform());
}

void AddVisual(GameObject& object, std::shared_ptr<engine::Mesh> mesh,
               std::vector<std::shared_ptr<engine::Material>> materials) {
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterials(std::move(materials));
}

}  // namespace

CollectableCandle& Build(GameObject& object, const CandleData& data, const std::string& meshName) {
  TagCandle(object, CandleTag::Loose);
  AddVisual(object, CandleAssets::CandleMesh(meshName),
            {CandleAssets::SharedWaxMaterial(),
             data.wickMaterial ? data.wickMaterial : CandleAssets::PlainWickMaterial()});
  engine::RigidBody& body = object.AddComponent<engine::RigidBody>();
  body.isKinematic = true;
  body.useGravity = false;
  // The mesh spans 2 on every axis, so the box matches the candle at any scale.
  engine::BoxCollider& box = object.AddComponent<engine::BoxCollider>();
  box.size = Vec3(2);
  box.isTrigger = true;

  Rolling& rolling = object.AddComponent<Rolling>();
  rolling.meshRenderer = object.GetComponent<engine::MeshRenderer>();
  rolling.verticalShader = CandleAssets::kUprightShader;

  CollectableCandle& candle = object.AddComponent<CollectableCandle>();
  candle.rolling = rolling;
  candle._meshRenderer = object.GetComponent<engine::MeshRenderer>();
  candle.temporaryWaxMaterial = CandleAssets::TemporaryWaxMaterial();
  candle.wickMaterial = CandleAssets::PlainWickMaterial();

  GameObject& ribbon = Child("Ribbon", object);
  ribbon.SetTag("Ribbon");
  AddVisual(ribbon, CandleAssets::RibbonMesh("ribbon_plain"), {CandleAssets::RibbonMaterial()});
  // The band's axis lies along the candle; it stays tiny until the candle is packaged.
  ribbon.transform().SetLocalEulerAngles(Vec3(0, 0, -90));
  ribbon.transform().SetLocalScale(Vec3(0.01f));
  candle.cylinderRibbon = ribbon;

  // Slot 0 is the plain wick, drawn by material 1; the models are made when first shown.
  candle.wickObjects.resize(std::size(kWickModels));

  GameObject& drips = Child("MeltDrips", object);
  engine::ParticleEffect& effect = drips.AddComponent<engine::ParticleEffect>();
  effect.settings.looping = true;
  effect.settings.duration = 0.5f;
  effect.settings.burstCount = 2;
  effect.settings.emissionRate = 24;
  effect.settings.startLifetime = {0.3f, 0.6f};
  effect.settings.startSpeed = {0.2f, 0.6f};
  effect.settings.startSize = {0.08f, 0.16f};
  effect.settings.gravityModifier = 1;
  effect.settings.spreadAngle = 60;
  effect.settings.emitRadius = 0.5f;
  effect.settings.maxParticles = 64;
  drips.transform().SetLocalEulerAngles(Vec3(180, 0, 0));  // drips fall from below
  candle.horizontalMeltingParticleSystem = effect;
  // The drips keep their height and fall straight down while the candle rolls.
  object.AddComponent<ParticlePositionController>().liquidParticleSystem = effect;

  // Saws and knives: the candle can be cut, and decides what a cut costs.
  engine::SliceableAsync& slicer = object.AddComponent<engine::SliceableAsync>();
  slicer.cutMaterial = CandleAssets::SharedWaxMaterial();  // the face shows the wax inside
  KnifeSliceableAsync& cuts = object.AddComponent<KnifeSliceableAsync>();
  cuts._sliceableAsync = slicer;
  cuts.rolling = rolling;

  candle.AuthorCandleData(data);
  return candle;
}

GameObject* AddWickModel(CollectableCandle& candle, int wickIndex) {
  if (wickIndex <= 0 || static_cast<size_t>(wickIndex) >= std::size(kWickModels)) return nullptr;
  const char* name = kWickModels[wickIndex];
  GameObject& wick = Child(name, candle.gameObject());
  AddVisual(wick, CandleAssets::WickMesh(name), {CandleAssets::PlainWickMaterial()});
  wick.transform().SetLocalPosition(Vec3(-1.25f, 0, 0));
  wick.AddComponent<WickScaler>();  // the same size in the world as the candle grows
  wick.SetActive(false);
  if (candle.wickObjects.size() <= static_cast<size_t>(wickIndex)) {
    candle.wickObjects.resize(static_cast<size_t>(wickIndex) + 1);
  }
  candle.wickObjects[static_cast<size_t>(wickIndex)] = wick;
  return &wick;
}

}  // namespace CandleFactory
