/*
 * Colours a wax pool and dips the chain candles that pass through it. Enabling the pool subscribes
 * it to palette changes and loads its colours at once; each load ends by pushing the current
 * colours to the dropper, the basin and the splashes. Entering the trigger may add a layer and
 * lowers the candle, leaving it lifts the candle again, and Update ages the gain text that entries
 * feed.
 */
#include "candles/CandleDropper.h"

#include "candles/CandleTag.h"
#include "candles/CollectableCandle.h"
#include "candles/ProcessedList.h"
#include "candles/StationSettings.h"
#include "core/GameSettings.h"
#include "core/PaletteData.h"
#include "core/widgets/SoundManager.h"
#include "persistence/LevelEditorManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace {

// The wax colours live on material 1 of the dropper and of the basin; material 0 is the
// machinery. A renderer without that slot has nothing to colour.
engine::Material* WaxSlot(engine::MeshRenderer* renderer) {
  if (!renderer || renderer->MaterialCount() < 2) return nullptr;
  return renderer->MaterialInstance(1).get();
}

}  // namespace

void CandleDropper::OnEnable() {
  TakeSceneSettings(gameSettings);
  // The flag keeps the handler registered once at most, and lets OnDisable remove only what was
  // added.
  if (!_subscribed) {
    ChosenPalette::OnColorPaletteChanged.Add(this, &CandleDropper::LoadColorPalette);
    _subscribed = true;
  }
  // Palette changes made while the pool was disabled were not heard, so the current choice is read
  // again here.
  LoadColorPalette();
}

void CandleDropper::OnDisable() {
  if (_subscribed) {
    ChosenPalette::OnColorPaletteChanged.Remove(this, &CandleDropper::LoadColorPalette);
    _subscribed = false;
  }
}

void CandleDropper::LoadColorPalette() {
  const PaletteData* chosen = ChosenPalette::Current();
  // The level editor shows the palette whether palettes are on or not.
  const bool palettes =
      (gameSettings && gameSettings->colorPalettesEnabled) || LevelEditorManager::IsActive();
  if (palettes && chosen) {
    const PaletteData& palette = *chosen;
    // A negative index would wrap to a huge size_t, so the sign is tested on the int itself below.
    // Both lists must hold the slot, which keeps wax and dark colour a matching pair: slot 3 with
    // lists of 5 and 3 entries changes neither.
    const auto slot = static_cast<size_t>(colorPaletteIndex);
    // A palette shorter than the pool's slot leaves the pool its own colours.
    if (colorPaletteIndex >= 0 && slot < palette.candlePaletteColors.size() &&
        slot < palette.candleDropperPaletteColors.size()) {
      color = palette.candlePaletteColors[slot];
      darkColor = palette.candleDropperPaletteColors[slot];
    }
  }
  // Runs without a palette too, so the pool's own colours still reach the materials.
  LoadPoolColors();
}

void CandleDropper::LoadPoolColors() {
  _processedCandles.clear();
  // The lit look draws the wax through its main colour as well.
  if (engine::Material* wax = WaxSlot(meshRenderer.Get())) {
    wax->SetColor("WaxColor", color);
    wax->SetMainColor(color);
  }
  if (engine::Material* basin = WaxSlot(poolRenderer.Get())) {
    basin->SetColor("DarkColor", darkColor);
    basin->SetColor("MainColor", color);
    basin->SetColor("WaveColor", waveColor);
    basin->SetMainColor(color);
  }
  for (const auto& splash : particleSystems) {
    if (engine::ParticleEffect* effect = splash.Get()) effect->settings.startColor = color;
  }
}

void CandleDropper::SetPoolPlaneMaterial(std::shared_ptr<engine::Material> _targetMaterial) {
  if (engine::MeshRenderer* plane = poolPlane.Get())
    plane->SetSharedMaterial(std::move(_targetMaterial));
}

void CandleDropper::SetDefaultMaterials() {
  if (engine::MeshRenderer* dropper = meshRenderer.Get())
    dropper->SetSharedMaterials(_dropperMaterials);
  if (engine::MeshRenderer* basin = poolRenderer.Get())
    basin->SetSharedMaterials(_waxPoolMaterials);
}

void CandleDropper::OnTriggerEnter(engine::Collider& other) {
  if (!IsChainCandle(other.gameObject())) return;
  CollectableCandle* candle = other.gameObject().GetComponent<CollectableCandle>();
  if (!candle) return;
  if (!ListHas(_processedCandles, *candle)) {
    // A candle not yet collected leaves before it is recorded, so it can still gain its layer here
    // on a later entry.
    if (!candle->CheckCollected()) return;
    const float amount = candle->AddColorLayer(color);
    candle->DrownCandleInPool();
    // Recorded only after the layer is added; from now on this candle takes the branch below until
    // the colours are loaded again.
    _processedCandles.emplace_back(*candle);
    gainText.AddToText(amount);
    SoundManager::Play("Pool", 1);
    ++_drowned;
  } else if (candle->CheckCollected()) {
    // Through this pool once more: dipped again, but no second layer.
    candle->DrownCandleInPool();
    ++_drowned;
  }
}

void CandleDropper::OnTriggerExit(engine::Collider& other) {
  if (!IsChainCandle(other.gameObject())) return;
  if (CollectableCandle* candle = other.gameObject().GetComponent<CollectableCandle>()) {
    candle->LiftCandleFromPool();
  }
  if (--_drowned <= 0) SoundManager::Stop("Pool");
}

void CandleDropper::Update() {
  // The text needs its tick every frame to run out; without settings the duration passed is 0.
  gainText.Tick(gameSettings ? gameSettings->priceAdditionTextDisappearDuration : 0,
                engine::Time::DeltaTime());
}
